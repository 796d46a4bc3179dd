#pragma once
// One recorded trade route: where the goods are bought and sold, which goods (their titles are
// shown), the profit of the last run and the cargo spaces it used.
#include <cstdint>

#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/Forward.h"

namespace game::vo::discover {

class TradeSimpleVO : public harbor::HarborSimpleVO {
    RT_CLASS(TradeSimpleVO, harbor::HarborSimpleVO)
public:
    TradeSimpleVO();

    std::uint32_t purchase_harbor_id = 0;
    std::uint32_t sell_harbor_id = 0;
    std::int32_t profit = 0;
    std::uint32_t cargo_spaces = 0;
    // SpecialItemVO, in record order (empty for none or a value that is no list).
    rt::Ref<rt::Array> commodities;

    // A new TradeSimpleVO from one record (members copied by name, commodities as SpecialItemVO).
    static rt::Ref<TradeSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
