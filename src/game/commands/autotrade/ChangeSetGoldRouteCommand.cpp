/*
 * Replaces the held routes through the shared route step after a success; a failed request leaves
 * them as they were.
 */
#include "game/commands/autotrade/ChangeSetGoldRouteCommand.h"

#include "game/commands/autotrade/AutoTradeReplies.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void ChangeSetGoldRouteCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    AutoTradeReplies::storeRoutes(u"ChangeSetGoldRouteCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::autotrade
