/*
 * Carries one property change as a runtime event whose fields can also be read by name through
 * reflection. The constructor fixes the type and flags, so clone and toString need just the three
 * fields and the type.
 */
#include "game/utils/bind/DataChangeEvent.h"

#include "rt/Reflection.h"

namespace game::utils::bind {

RT_DEFINE_CLASS(DataChangeEvent, "game.utils.bind.DataChangeEvent") {
    c.var(u"newValue", &DataChangeEvent::newValue)
        .var(u"oldValue", &DataChangeEvent::oldValue)
        .var(u"valueName", &DataChangeEvent::valueName);
}

DataChangeEvent::DataChangeEvent(const rt::String& valueName, const rt::Value& oldValue,
                                 const rt::Value& newValue)
    : rt::Event(CHANGE, false, false), newValue(newValue), oldValue(oldValue), valueName(valueName) {}

rt::Ref<rt::Event> DataChangeEvent::clone() const {
    // The arguments follow the constructor, old before new, not the field order; both are
    // rt::Value, so a swap would still compile.
    return rt::make<DataChangeEvent>(valueName, oldValue, newValue);
}

rt::String DataChangeEvent::toString() const {
    return formatToString(u"DataChangeEvent", {{u"type", type()},
                                               {u"valueName", valueName},
                                               {u"oldValue", oldValue},
                                               {u"newValue", newValue}});
}

}  // namespace game::utils::bind
