/*
 * Passes a successful reply to the shared trade-change step; after a failure the route window
 * keeps its remembered picks.
 */
#include "game/commands/autotrade/SetAutoTradeCommand.h"

#include "game/commands/autotrade/AutoTradeReplies.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void SetAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) AutoTradeReplies::storeTradeChange(data, RECORD.actionText());
}

}  // namespace game::commands::autotrade
