/*
 * Copies the cargo-space count and both route lists of a trade-record reply into the main model.
 * The command's own reply goes through the static storeTrades, which the history deletion calls
 * too, each caller giving its own name and action for the log. The keys are handled one by one, so
 * a missing or refused list does not hold back the other.
 */
#include "game/commands/navigate/NavigateAutoTradeCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::navigate {

void NavigateAutoTradeCommand::storeTrades(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const char16_t* owner,
                                           const rt::String& action) {
    if (!isSuccessful || !data) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main) return;
    // Without the key the held count stays as it is.
    if (data->hasOwn(u"cargo_spaces")) main->cargo_spaces = rt::toUint32(data->get(u"cargo_spaces"));
    const common::ReplyOf reply{action, data};
    common::readReply(owner, reply, u"trades", common::ReplyShape::rowsOf(common::TRADE_ROUTE),
                      [&](const rt::Value& routes) { main->tradesVO(vo::discover::TradesVO::getInstanceByObject(routes)); });
    common::readReply(owner, reply, u"valid_trades", common::ReplyShape::rowsOf(common::TRADE_ROUTE),
                      [&](const rt::Value& routes) { main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(routes)); });
}

void NavigateAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    storeTrades(isSuccessful, data, u"NavigateAutoTradeCommand", RECORD.actionText());
}

}  // namespace game::commands::navigate
