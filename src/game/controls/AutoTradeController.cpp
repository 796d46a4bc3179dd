/*
 * Ties the trade route channel's event ids to their commands. The constructor selects the
 * dispatcher first and then adds the commands, each under the id of its own event class.
 */
#include "game/controls/AutoTradeController.h"

#include "game/commands/autotrade/AutoSetAutoTradeCommand.h"
#include "game/commands/autotrade/AutoTradeTakeCommand.h"
#include "game/commands/autotrade/CancelAutoTradeCommand.h"
#include "game/commands/autotrade/ChangeSetGoldRouteCommand.h"
#include "game/commands/autotrade/GetAutoTradeDataCommand.h"
#include "game/commands/autotrade/PreviewAutoTradeCommand.h"
#include "game/commands/autotrade/SetAutoTradeCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(AutoTradeController, "game.controls.AutoTradeController") {}

AutoTradeController::AutoTradeController() {
    using namespace commands::autotrade;
    using namespace events::autotrade;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_AUTOTRADE);
    addCommand<GetAutoTradeDataCommand>(GetAutoTradeDataEvent::EVENT_ID);
    addCommand<SetAutoTradeCommand>(SetAutoTradeEvent::EVENT_ID);
    addCommand<CancelAutoTradeCommand>(CancelAutoTradeEvent::EVENT_ID);
    // This is a separate request from SetAutoTradeEvent above, with its own event class and
    // command, despite the near-identical names; swapping the two would run the wrong command.
    addCommand<AutoSetAutoTradeCommand>(AutoSetAutoTradeEvent::EVENT_ID);
    addCommand<PreviewAutoTradeCommand>(PreviewAutoTradeEvent::EVENT_ID);
    // The event class is spelled Autotrade with a small t, unlike the command and the other events
    // here.
    addCommand<AutoTradeTakeCommand>(AutotradeTakeEvent::EVENT_ID);
    addCommand<ChangeSetGoldRouteCommand>(ChangeSetGoldRouteEvent::EVENT_ID);
}

}  // namespace game::controls
