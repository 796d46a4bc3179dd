/*
 * Binds the two uncharted requests to their commands while the controller is constructed, so
 * making the object is all the set-up there is.
 */
#include "game/controls/UnchartedController.h"

#include "game/commands/uncharted/GetUnchartedExitCommand.h"
#include "game/commands/uncharted/GetUnchartedMoveCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(UnchartedController, "game.controls.UnchartedController") {}

// A further request needs its own addCommand line here, pairing the event's EVENT_ID with its
// command type.
UnchartedController::UnchartedController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_UNCHARTED);
    addCommand<commands::uncharted::GetUnchartedMoveCommand>(events::uncharted::GetUnchartedMoveEvent::EVENT_ID);
    addCommand<commands::uncharted::GetUnchartedExitCommand>(events::uncharted::GetUnchartedExitEvent::EVENT_ID);
}

}  // namespace game::controls
