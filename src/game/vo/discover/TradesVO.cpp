#include "game/vo/discover/TradesVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(TradesVO, "game.vo.discover.TradesVO") { c.var(u"trades", &TradesVO::trades).constructible(); }

TradesVO::TradesVO() : trades(rt::make<rt::Array>()) {}

rt::Ref<TradesVO> TradesVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<TradesVO>(object);
    auto vo = rt::make<TradesVO>();
    if (auto list = object.as<rt::Array>())
        for (const rt::Value& record : list->items())
            // A record that is no object stays as it came (its row shows nothing).
            vo->trades->push(record.is<rt::DynObject>() ? rt::Value(TradeSimpleVO::getInstanceByObject(record)) : record);
    return vo;
}

}  // namespace game::vo::discover
