/*
 * Splits a market reply into two typed lists, one per direction of the trend. The lists are
 * independent: each is looked up and converted by itself, so either can be filled while the other
 * stays empty.
 */
#include "game/vo/exchange/MarketMainVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/exchange/SlumpsItemVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(MarketMainVO, "game.vo.exchange.MarketMainVO") {
    c.var(u"soareds", &MarketMainVO::soareds).var(u"slumps", &MarketMainVO::slumps).constructible();
}

// The parser pushes into these arrays, and they also stand as the empty result when a list is not
// found in the reply.
MarketMainVO::MarketMainVO() : soareds(rt::make<rt::Array>()), slumps(rt::make<rt::Array>()) {}

rt::Ref<MarketMainVO> MarketMainVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<MarketMainVO>(object);
    auto vo = rt::make<MarketMainVO>();
    if (auto list = VOUtil::listAsWritten(VOUtil::member(object, u"soareds"))) {
        for (const rt::Value& e : list->items()) vo->soareds->push(rt::Value(SoaredsItemVO::getInstanceByObject(e)));
    }
    if (auto list = VOUtil::listAsWritten(VOUtil::member(object, u"slumps"))) {
        for (const rt::Value& e : list->items()) vo->slumps->push(rt::Value(SlumpsItemVO::getInstanceByObject(e)));
    }
    return vo;
}

}  // namespace game::vo::exchange
