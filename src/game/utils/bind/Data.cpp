/*
 * Stores a property's new value and reports the change to the object's listeners. valueChanged()
 * reads the old value, stores the new one and only then announces, so a listener that reads the
 * property back finds the new value.
 */
#include "game/utils/bind/Data.h"

#include "game/utils/bind/DataChangeEvent.h"
#include "rt/Reflection.h"

namespace game::utils::bind {

RT_DEFINE_CLASS(Data, "game.utils.bind.Data") {
    c.constructible();
}

Data::Data() : rt::EventDispatcher(nullptr) {}

void Data::valueChanged(const rt::String& publicAttributeName, const rt::String& privateAttributeName,
                        const rt::Value& newValue) {
    rt::Value oldValue = heldValue(privateAttributeName);
    setProperty(privateAttributeName, newValue);
    announceChange(publicAttributeName, oldValue, newValue);
}

rt::Value Data::heldValue(const rt::String& privateAttributeName) {
    rt::Value value = getProperty(privateAttributeName);
    // Storing null over an undefined value thus compares null with null and announces nothing.
    if (value.isUndefined()) value = rt::null;
    return value;
}

void Data::announceChange(const rt::String& publicAttributeName, const rt::Value& oldValue,
                          const rt::Value& newValue) {
    // Only the notice is skipped: setting 5 over 5 has already stored it.
    if (rt::looseEquals(newValue, oldValue)) return;
    // The event lives on the stack, so a listener must not keep its address after dispatch.
    DataChangeEvent event(publicAttributeName, oldValue, newValue);
    dispatchEvent(event);
}

bool Data::announces(const rt::String& name) const {
    const rt::ClassInfo& info = classInfo();
    return info.isDynamic() || info.findMember(name) != nullptr;
}

rt::Value Data::getProperty(const rt::String& attributeName) { return rt::getProperty(*this, attributeName); }

void Data::setProperty(const rt::String& attributeName, const rt::Value& value) {
    rt::setProperty(*this, attributeName, value);
}

}  // namespace game::utils::bind
