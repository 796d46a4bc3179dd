/*
 * Binds the voyage and the scope request to their commands when the controller is constructed.
 */
#include "game/controls/DiscoverController.h"

#include "game/commands/discover/DiscoverGetDcopeCommand.h"
#include "game/commands/discover/DiscoverSailCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(DiscoverController, "game.controls.DiscoverController") {}

DiscoverController::DiscoverController() {
    // Both pairs belong to this channel, so a sender has to dispatch on MN_DISCOVER to reach the
    // two commands.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_DISCOVER);
    addCommand<commands::discover::DiscoverSailCommand>(events::discover::DiscoverSailEvent::EVENT_ID);
    addCommand<commands::discover::DiscoverGetDcopeCommand>(events::discover::DiscoverGetDcopeEvent::EVENT_ID);
}

}  // namespace game::controls
