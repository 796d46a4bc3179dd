#pragma once
// The request to buy a VIP level: "role/purchase_vip" with the level.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class RolePurchaseVipEvent : public mvc::control::MvcEvent {
    RT_CLASS(RolePurchaseVipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"RolePurchaseVipEvent";

    std::uint32_t vip = 0;

    explicit RolePurchaseVipEvent(std::uint32_t _vip);
};

}  // namespace game::events::role
