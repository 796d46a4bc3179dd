/*
 * Hands the reply of a removed trade record to the automatic trade's storeTrades, under this
 * command's own name and action.
 */
#include "game/commands/navigate/NavigateDeleteHistoryCommand.h"

#include "game/commands/navigate/NavigateAutoTradeCommand.h"

namespace game::commands::navigate {

void NavigateDeleteHistoryCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    NavigateAutoTradeCommand::storeTrades(isSuccessful, data, u"NavigateDeleteHistoryCommand", RECORD.actionText());
}

}  // namespace game::commands::navigate
