#include "game/utils/bind/Data.h"

#include "game/utils/bind/DataChangeEvent.h"
#include "rt/Reflection.h"

namespace game::utils::bind {

RT_DEFINE_CLASS(Data, "game.utils.bind.Data") {
    c.constructible();
}

Data::Data() : rt::EventDispatcher(nullptr) {}
Data::~Data() = default;

void Data::valueChanged(const rt::String& publicAttributeName, const rt::String& privateAttributeName,
                        const rt::Value& newValue) {
    rt::Value oldValue = getProperty(privateAttributeName);
    if (oldValue.isUndefined()) oldValue = rt::null;
    setProperty(privateAttributeName, newValue);
    if (rt::looseEquals(newValue, oldValue)) return;
    DataChangeEvent event(publicAttributeName, oldValue, newValue);
    dispatchEvent(event);
}

rt::Value Data::getProperty(const rt::String& attributeName) { return rt::getProperty(*this, attributeName); }

void Data::setProperty(const rt::String& attributeName, const rt::Value& value) {
    rt::setProperty(*this, attributeName, value);
}

}  // namespace game::utils::bind
