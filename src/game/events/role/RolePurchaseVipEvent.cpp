/*
 * Carries the chosen level as the registered variable vip; the required argument replaces the
 * member's default of 0.
 */
#include "game/events/role/RolePurchaseVipEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(RolePurchaseVipEvent, "game.events.role.RolePurchaseVipEvent") {
    c.var(u"vip", &RolePurchaseVipEvent::vip);
}

RolePurchaseVipEvent::RolePurchaseVipEvent(std::uint32_t _vip) : MvcEvent(EVENT_ID), vip(_vip) {}

}  // namespace game::events::role
