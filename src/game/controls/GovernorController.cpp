/*
 * Routes the governor window's requests to their commands through eleven pairs registered on
 * construction: nine from the governor namespaces and two from the war ones. The headers here each
 * hold a group of commands, so one include can serve several pairs; the peerage header, for
 * example, goes with five of them.
 */
#include "game/controls/GovernorController.h"

#include "game/commands/governor/HarborArenaCommands.h"
#include "game/commands/governor/InvestCommands.h"
#include "game/commands/governor/PeeragesCommands.h"
#include "game/commands/war/WarDeclareCommands.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(GovernorController, "game.controls.GovernorController") {}

GovernorController::GovernorController() {
    using namespace commands::governor;
    using namespace events::governor;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_GOVERNOR);
    addCommand<GetInvestCommand>(GetInvestEvent::EVENT_ID);
    addCommand<InvestCommand>(InvestEvent::EVENT_ID);
    addCommand<GetHarborArenaCommand>(GetHarborArenaEvent::EVENT_ID);
    addCommand<HarborChallengeCommand>(HarborChallengeEvent::EVENT_ID);
    addCommand<GetPeeragesCommand>(GetPeeragesEvent::EVENT_ID);
    addCommand<PeerageSalaryCommand>(PeerageSalaryEvent::EVENT_ID);
    addCommand<PeeragesPromoteCommand>(PeeragesPromoteEvent::EVENT_ID);
    addCommand<PeeragesReportCommand>(PeeragesReportEvent::EVENT_ID);
    addCommand<PeeragesEntertainCommand>(PeeragesEntertainEvent::EVENT_ID);
    // The war classes are outside the governor namespaces opened above, so they are named in full.
    // They are still served on the governor's channel, and have to be dispatched there to reach
    // these commands.
    addCommand<commands::war::WarGetDataCommand>(events::war::WarGetDataEvent::EVENT_ID);
    addCommand<commands::war::WarDeclareWarCommand>(events::war::WarDeclareWarEvent::EVENT_ID);
}

}  // namespace game::controls
