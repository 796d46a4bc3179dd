#include "game/controls/FleetController.h"

#include "game/commands/fleet/FormationCommand.h"
#include "game/commands/fleet/SetFormationCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(FleetController, "game.controls.FleetController") {}

FleetController::FleetController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_FLEET);
    addCommand<commands::fleet::FormationCommand>(events::fleet::FormationEvent::EVENT_ID);
    addCommand<commands::fleet::SetFormationCommand>(events::fleet::SetFormationEvent::EVENT_ID);
}
FleetController::~FleetController() = default;

}  // namespace game::controls
