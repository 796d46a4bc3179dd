/*
 * Registers the event for reflection and builds its copy and its printed form from the current
 * field values, so a text changed after construction shows up in both.
 */
#include "rt/TextEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(TextEvent, "flash.events.TextEvent") {
    c.var(u"text", &TextEvent::text);
}

Ref<Event> TextEvent::clone() const { return make<TextEvent>(type(), bubbles(), cancelable(), text); }

String TextEvent::toString() const {
    return formatToString(u"TextEvent", {{u"type", type()},
                                         {u"bubbles", bubbles()},
                                         {u"cancelable", cancelable()},
                                         {u"eventPhase", eventPhase()},
                                         {u"text", text}});
}

}  // namespace rt
