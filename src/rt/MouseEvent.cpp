/*
 * Holds pointer event data: local and stage positions, the related object, modifier keys, button
 * state and wheel delta. The stage position travels apart from the constructor arguments, which
 * clone has to allow for.
 */
#include "rt/MouseEvent.h"

#include "rt/InteractiveObject.h"

namespace rt {

RT_DEFINE_CLASS(MouseEvent, "flash.events.MouseEvent") {
    c.var(u"localX", &MouseEvent::localX)
        .var(u"localY", &MouseEvent::localY)
        .var(u"stageX", &MouseEvent::stageX)
        .var(u"stageY", &MouseEvent::stageY)
        .var(u"relatedObject", &MouseEvent::relatedObject)
        .var(u"ctrlKey", &MouseEvent::ctrlKey)
        .var(u"altKey", &MouseEvent::altKey)
        .var(u"shiftKey", &MouseEvent::shiftKey)
        .var(u"buttonDown", &MouseEvent::buttonDown)
        .var(u"delta", &MouseEvent::delta);
}

// stageX and stageY are not parameters and stay 0 until someone assigns them after construction.
// The event holds a counted reference to relatedObject, so that object lives at least as long as
// the event or a copy of it.
MouseEvent::MouseEvent(const String& type, bool bubbles, bool cancelable, double localX, double localY,
                       Ref<InteractiveObject> relatedObject, bool ctrlKey, bool altKey, bool shiftKey,
                       bool buttonDown, std::int32_t delta)
    : Event(type, bubbles, cancelable), localX(localX), localY(localY),
      relatedObject(std::move(relatedObject)), ctrlKey(ctrlKey), altKey(altKey), shiftKey(shiftKey),
      buttonDown(buttonDown), delta(delta) {}

Ref<Event> MouseEvent::clone() const {
    auto e = make<MouseEvent>(type(), bubbles(), cancelable(), localX, localY, relatedObject, ctrlKey,
                              altKey, shiftKey, buttonDown, delta);
    // These two are copied by hand because the constructor does not take them; without these lines
    // a copied event would report stage position 0, 0.
    e->stageX = stageX;
    e->stageY = stageY;
    return e;
}

// Fields are listed with the inherited ones first. relatedObject is wrapped in a Value explicitly,
// unlike the numbers, flags and texts, which convert by themselves.
String MouseEvent::toString() const {
    return formatToString(u"MouseEvent", {{u"type", type()},
                                          {u"bubbles", bubbles()},
                                          {u"cancelable", cancelable()},
                                          {u"eventPhase", eventPhase()},
                                          {u"localX", localX},
                                          {u"localY", localY},
                                          {u"stageX", stageX},
                                          {u"stageY", stageY},
                                          {u"relatedObject", Value(relatedObject)},
                                          {u"ctrlKey", ctrlKey},
                                          {u"altKey", altKey},
                                          {u"shiftKey", shiftKey},
                                          {u"buttonDown", buttonDown},
                                          {u"delta", delta}});
}

}  // namespace rt
