#pragma once
// Starts an enhancement option: "fleet/enhance_upgrade". A blocking cool-down is never cleared
// with gold by this request (auto_cd is always false); a missing token is bought when asked.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class EnhanceUpgradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnhanceUpgradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enhanceUpgradeEvent";

    rt::String role_ship_id = rt::String::empty();
    std::uint32_t enhance_id = 0;
    bool auto_cd = false;
    bool auto_token = false;

    explicit EnhanceUpgradeEvent(const rt::String& roleShipID = rt::String::empty(), std::uint32_t enhanceID = 0, bool autoToken = false);
};

}  // namespace game::events::fleet::enhance
