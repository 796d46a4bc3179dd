/*
 * Reads one trade between a purchase and a sale harbour from a reply row. Plain members are copied
 * by name, then the goods are converted one by one with SpecialItemVO's factory.
 */
#include "game/vo/discover/TradeSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(TradeSimpleVO, "game.vo.discover.TradeSimpleVO") {
    c.var(u"purchase_harbor_id", &TradeSimpleVO::purchase_harbor_id)
        .var(u"sell_harbor_id", &TradeSimpleVO::sell_harbor_id)
        .var(u"profit", &TradeSimpleVO::profit)
        .var(u"cargo_spaces", &TradeSimpleVO::cargo_spaces)
        .var(u"commodities", &TradeSimpleVO::commodities)
        .constructible();
}

TradeSimpleVO::TradeSimpleVO() : commodities(rt::make<rt::Array>()) {}

rt::Ref<TradeSimpleVO> TradeSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TradeSimpleVO>();
    // commodities is held back so that the raw list does not replace the array the loop below
    // pushes into.
    VOUtil::copyRow(*vo, object, {u"commodities"});
    // The goods as a server writes a list, as the route lists holding them are read.
    if (const auto list = VOUtil::listMember(object, u"commodities", u"TradeSimpleVO", true))
        for (const rt::Value& row : list->items())
            if (row.is<rt::DynObject>()) vo->commodities->push(rt::Value(exchange::SpecialItemVO::getInstanceByObject(row)));
    return vo;
}

}  // namespace game::vo::discover
