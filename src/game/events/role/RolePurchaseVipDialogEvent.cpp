/*
 * An event with no fields and no registered variables, identified by its EVENT_ID alone.
 */
#include "game/events/role/RolePurchaseVipDialogEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(RolePurchaseVipDialogEvent, "game.events.role.RolePurchaseVipDialogEvent") {}

RolePurchaseVipDialogEvent::RolePurchaseVipDialogEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::role
