/*
 * Builds, copies and prints the event that announces a property change. createUpdateEvent fills in
 * the fixed type and kind and hands the rest to the constructor. clone passes every field through
 * the same constructor, so a field added to the class must be added there too.
 */
#include "game/utils/zip/PropertyChangeEvent.h"

namespace game::utils::zip {

RT_DEFINE_CLASS(PropertyChangeEvent, "game.utils.zip.PropertyChangeEvent") {}

PropertyChangeEvent::PropertyChangeEvent(const rt::String& type, bool bubbles, bool cancelable,
                                         const rt::String& kind, const rt::Value& property,
                                         const rt::Value& oldValue, const rt::Value& newValue,
                                         rt::Object* source)
    : rt::Event(type, bubbles, cancelable),
      kind(kind),
      property(property),
      oldValue(oldValue),
      newValue(newValue),
      source(source) {}

// The source comes first here but last in the constructor, so the arguments are reordered on the
// way.
rt::Ref<PropertyChangeEvent> PropertyChangeEvent::createUpdateEvent(rt::Object* source,
                                                                    const rt::Value& property,
                                                                    const rt::Value& oldValue,
                                                                    const rt::Value& newValue) {
    // The two false values make the event neither bubble nor cancelable.
    return rt::make<PropertyChangeEvent>(PROPERTY_CHANGE, false, false, UPDATE, property, oldValue,
                                         newValue, source);
}

rt::Ref<rt::Event> PropertyChangeEvent::clone() const {
    // The copy carries the same unowned source pointer, so that object must outlive the copy as
    // well.
    return rt::make<PropertyChangeEvent>(type(), bubbles(), cancelable(), kind, property, oldValue,
                                         newValue, source);
}

// The old and new values and the source are left out of the text.
rt::String PropertyChangeEvent::toString() const {
    return formatToString(u"PropertyChangeEvent",
                          {{u"type", type()}, {u"kind", kind}, {u"property", property}});
}

}  // namespace game::utils::zip
