/*
 * Binds the four shop requests of MN_KUAFUSHOP to their commands on construction; one header
 * supplies all the command classes.
 */
#include "game/controls/KuafuShopController.h"

#include "game/commands/kuafu/KuafuCommands.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(KuafuShopController, "game.controls.KuafuShopController") {}

KuafuShopController::KuafuShopController() {
    using namespace commands::kuafu;
    using namespace events::kuafu;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_KUAFUSHOP);
    addCommand<KuafuGetShopsCommand>(KuafuGetShopEvent::EVENT_ID);
    addCommand<KuafuExchangeCommand>(KuafuExchangeEvent::EVENT_ID);
    // Command and event differ in spelling here, so search for each name as written. The vote
    // history below has its own id and command.
    addCommand<KuafugLoryHistoryCommands>(KuafuGloryHistoryEvent::EVENT_ID);
    addCommand<KuafuVoteHistoryCommands>(KuafuVoteHistoryEvent::EVENT_ID);
}

}  // namespace game::controls
