/*
 * Maps the war scene's events to commands in the constructor; the controller holds no state or
 * logic of its own here.
 */
#include "game/controls/WarController.h"

#include "game/commands/war/WarSceneCommands.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(WarController, "game.controls.WarController") {}

// The using directives stay inside the body so that the event and command names do not spill into
// game::controls.
WarController::WarController() {
    using namespace events::war;
    using namespace commands::war;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_WAR);
    addCommand<WarParticipateCommand>(WarParticipateEvent::EVENT_ID);
    addCommand<WarChangeTargetCommand>(WarChangeTargetEvent::EVENT_ID);
    addCommand<WarDispatchCommand>(WarDispatchEvent::EVENT_ID);
    addCommand<WarUpgradeBuffCommand>(WarUpgradeBuffEvent::EVENT_ID);
    addCommand<WarQuitCommand>(WarQuitEvent::EVENT_ID);
}

}  // namespace game::controls
