#pragma once
// The change announcement of a property: "propertyChange" with the kind ("update" or
// "delete"), the source object, the property's name and its old and new values.
#include "rt/Event.h"

namespace game::utils::zip {

class PropertyChangeEvent : public rt::Event {
    RT_CLASS(PropertyChangeEvent, rt::Event)
public:
    static constexpr const char16_t* PROPERTY_CHANGE = u"propertyChange";
    static constexpr const char16_t* UPDATE = u"update";
    static constexpr const char16_t* DELETE = u"delete";

    explicit PropertyChangeEvent(const rt::String& type, bool bubbles = false, bool cancelable = false,
                                 const rt::String& kind = nullptr, const rt::Value& property = rt::Value(),
                                 const rt::Value& oldValue = rt::Value(), const rt::Value& newValue = rt::Value(),
                                 rt::Object* source = nullptr);

    // A "propertyChange" event of the kind "update".
    static rt::Ref<PropertyChangeEvent> createUpdateEvent(rt::Object* source, const rt::Value& property,
                                                          const rt::Value& oldValue,
                                                          const rt::Value& newValue);

    rt::String kind;
    rt::Value property;
    rt::Value oldValue;
    rt::Value newValue;
    // Not owned: the object whose property changed.
    rt::Object* source = nullptr;

    rt::Ref<rt::Event> clone() const override;
    rt::String toString() const override;
};

}  // namespace game::utils::zip
