/*
 * Loads the auto-trade state from a successful reply, passing the action along; unlike a trade
 * change, it leaves the route window's remembered picks alone.
 */
#include "game/commands/autotrade/GetAutoTradeDataCommand.h"

#include "game/model/MainModelLocator.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void GetAutoTradeDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    model::MainModelLocator::getInstance()->updataAutoTradeData(rt::Value(data), RECORD.actionText());
}

}  // namespace game::commands::autotrade
