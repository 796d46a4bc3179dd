/*
 * Takes the same two steps as AutoTradeReplies::storeTradeChange but calls them directly and
 * passes no action; a failure keeps the remembered picks.
 */
#include "game/commands/autotrade/CancelAutoTradeCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTradeTemp.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void CancelAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    model::MainModelLocator::getInstance()->updataAutoTradeData(rt::Value(data));
    module::autotrade::clearRouteTempData();
}

}  // namespace game::commands::autotrade
