/*
 * Routes the navigation screen's four requests: the constructor picks the channel's dispatcher,
 * then pairs each event id with the command that handles it.
 */
#include "game/controls/NavigateController.h"

#include "game/commands/navigate/NavigateAutoTradeCommand.h"
#include "game/commands/navigate/NavigateDeleteHistoryCommand.h"
#include "game/commands/navigate/NavigateSailCommand.h"
#include "game/commands/navigate/NavigateSailNorthSeaCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(NavigateController, "game.controls.NavigateController") {}

NavigateController::NavigateController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_NAVIGATE);
    addCommand<commands::navigate::NavigateSailCommand>(events::navigate::NavigateSailEvent::EVENT_ID);
    // The North Sea voyage is an event of its own, not a variant of NavigateSailEvent, so a change
    // to one voyage command does not reach the other.
    addCommand<commands::navigate::NavigateSailNorthSeaCommand>(events::navigate::NavigateSailNorthSeaEvent::EVENT_ID);
    addCommand<commands::navigate::NavigateDeleteHistoryCommand>(events::navigate::NavigateDeleteHistoryEvent::EVENT_ID);
    addCommand<commands::navigate::NavigateAutoTradeCommand>(events::navigate::NavigateAutoTradeEvent::EVENT_ID);
}

}  // namespace game::controls
