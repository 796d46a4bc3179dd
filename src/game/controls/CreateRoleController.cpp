/*
 * Binds the name check and the role creation to their commands on the role creation channel, as
 * soon as the controller is constructed.
 */
#include "game/controls/CreateRoleController.h"

#include "game/commands/createRole/CreateRoleCommand.h"
#include "game/commands/createRole/RepeatNameCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(CreateRoleController, "game.controls.CreateRoleController") {}

CreateRoleController::CreateRoleController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_CREATE_ROLE);
    addCommand<commands::createRole::CreateRoleCommand>(events::createRole::CreateRoleEvent::EVENT_ID);
    // The name check is a request apart from the creation, and nothing here makes one wait for the
    // other.
    addCommand<commands::createRole::RepeatNameCommand>(events::createRole::RepeatNameEvent::EVENT_ID);
}

}  // namespace game::controls
