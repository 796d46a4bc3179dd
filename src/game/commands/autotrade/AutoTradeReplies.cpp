/*
 * Stores auto-trade replies for several commands, which check for success before calling in.
 * Preview figures and routes go to the shared AutoTradeVO, while a trade change goes to the main
 * model.
 */
#include "game/commands/autotrade/AutoTradeReplies.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTradeTemp.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void AutoTradeReplies::storePreview(const rt::Ref<rt::DynObject>& data) {
    const auto& trade = model::AutoTradeModelLocator::getInstance()->autoTrade;
    // A null reply counts as one without keys, so all four figures become 0 and none is left from
    // an earlier preview.
    const auto value = [&](const char16_t* key) { return data && data->hasOwn(key) ? data->get(key) : rt::Value(0); };
    trade->profit(rt::toUint32(value(u"profit")));
    trade->runtime(rt::toUint32(value(u"runtime")));
    // Read as signed, unlike the other three: a discount of -5 stays -5, where an unsigned read
    // would wrap it to 4294967291.
    trade->discount(rt::toInt32(value(u"discount")));
    trade->gold_profit(rt::toUint32(value(u"gold_profit")));
}

void AutoTradeReplies::storeRoutes(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    const auto& trade = model::AutoTradeModelLocator::getInstance()->autoTrade;
    common::readReply(owner, {action, data}, u"routes", common::ReplyShape::rowsOf(common::AUTO_ROUTE),
                      [&](const rt::Value& routes) { trade->routes(trade->getRoutesHashMap(routes)); });
}

void AutoTradeReplies::storeTradeChange(const rt::Ref<rt::DynObject>& data, const rt::String& action) {
    model::MainModelLocator::getInstance()->updataAutoTradeData(rt::Value(data), action);
    module::autotrade::clearRouteTempData();
}

}  // namespace game::commands::autotrade
