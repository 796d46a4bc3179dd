/*
 * Hands a successful reply to the shared route step, with this command's name and action for the
 * log if routes are refused.
 */
#include "game/commands/autotrade/AutoTradeTakeCommand.h"

#include "game/commands/autotrade/AutoTradeReplies.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void AutoTradeTakeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    AutoTradeReplies::storeRoutes(u"AutoTradeTakeCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::autotrade
