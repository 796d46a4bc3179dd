#pragma once
// Rolls a ship's unlocked spirit effects anew: "spirit/refresh" (locks: the effect keys kept).
#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "rt/String.h"

namespace game::events::fleet::spirit {

class SpiritRefreshShipEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritRefreshShipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritRefreshShipEvent";

    rt::String role_ship_id;
    rt::Ref<rt::Array> locks = rt::make<rt::Array>();
    bool gold_refresh = false;

    explicit SpiritRefreshShipEvent(const rt::Ref<rt::Array>& locks, const rt::String& roleShipId = u"", bool goldRefresh = false);
};

}  // namespace game::events::fleet::spirit
