#pragma once
// Turns an item into spirit points: "spirit/conversion". Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"
#include "rt/String.h"

namespace game::events::fleet::spirit {

class SpiritConversionEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritConversionEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritConversionEvent";

    rt::String role_item_id;
    bool all = false;

    explicit SpiritConversionEvent(const rt::String& roleItemId = u"", bool all = false);
};

}  // namespace game::events::fleet::spirit
