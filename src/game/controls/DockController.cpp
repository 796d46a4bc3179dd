/*
 * Binds the two dock requests to their commands on construction, using the shared main channel
 * instead of one of its own.
 */
#include "game/controls/DockController.h"

#include "game/commands/dock/DockSupplyCommand.h"
#include "game/commands/dock/GetDockSupplyCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(DockController, "game.controls.DockController") {}

DockController::DockController() {
    // The main controller registers on this channel too, so a new event id here has to differ from
    // its ids.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    addCommand<commands::dock::DockSupplyCommand>(events::dock::DockSupplyEvent::EVENT_ID);
    addCommand<commands::dock::GetDockSupplyCommand>(events::dock::GetDockSupplyEvent::EVENT_ID);
}

}  // namespace game::controls
