#pragma once
// The recorded trade routes of the navigation replies ("trades", "valid_trades"): the list as it
// came, one record per route in server order (purchase_harbor_id, sell_harbor_id, profit,
// cargo_spaces, commodities), each object a TradeSimpleVO. A value that is no list gives an empty one.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::discover {

class TradesVO : public rt::Object {
    RT_CLASS(TradesVO, rt::Object)
public:
    TradesVO();

    rt::Ref<rt::Array> trades;

    static rt::Ref<TradesVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
