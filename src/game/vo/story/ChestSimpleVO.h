#pragma once
// A chest of a story: its chest item, the VIP level needed to buy it and what it gives.
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::story {

class ChestSimpleVO : public game::utils::bind::Data {
    RT_CLASS(ChestSimpleVO, game::utils::bind::Data)
public:
    std::uint32_t chest_id = 0;
    std::uint32_t buy_vip_limit = 0;
    rt::Ref<common::ResultVO> reward;

    // A new chest from a table row; "reward" through ResultVO.
    static rt::Ref<ChestSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
