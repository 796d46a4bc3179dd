#pragma once
// One side's outcome of a battle.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::battle {

class BattlePlayerResultVO : public rt::Object {
    RT_CLASS(BattlePlayerResultVO, rt::Object)
public:
    // the reward block of the side
    rt::Ref<game::vo::common::ResultVO> gets;
};

}  // namespace game::vo::battle
