/*
 * Ties the event ids of the arena channel to their commands when constructed, including one
 * command borrowed from the ranking.
 */
#include "game/controls/ArenaController.h"

#include "game/commands/arena/ArenaCommands.h"
#include "game/commands/rank/GetRoleRankCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(ArenaController, "game.controls.ArenaController") {}

ArenaController::ArenaController() {
    using namespace commands::arena;
    using namespace events::arena;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ARENA);
    addCommand<GetArenaDataCommand>(GetArenaDataEvent::EVENT_ID);
    addCommand<FightArenaCommand>(FightArenaEvent::EVENT_ID);
    addCommand<GetArenaRewardCommand>(GetArenaRewardEvent::EVENT_ID);
    // The using directives cover only the arena namespaces, so both rank names are qualified. The
    // ranking's request must be dispatched on this channel to be served by this binding.
    addCommand<commands::rank::GetRoleRankCommand>(events::rank::GetRoleRankEvent::EVENT_ID);
}

}  // namespace game::controls
