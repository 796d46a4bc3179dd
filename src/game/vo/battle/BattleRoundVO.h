#pragma once
// One round entry of a battle report.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {
class BattleRoundAttackVO;
}
namespace game::vo::battle {
class BattleRoundLineUpVO;
}
namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleRoundVO : public rt::Object {
    RT_CLASS(BattleRoundVO, rt::Object)
public:
    std::int32_t round = 0;
    rt::Ref<game::vo::battle::BattleRoundLineUpVO> lineup;
    rt::Ref<game::vo::battle::BattleRoundAttackVO> attack;
    rt::Ref<rt::Array> backs;
    // The lists start empty.
    BattleRoundVO();
    ~BattleRoundVO() override;
};

}  // namespace game::vo::battle
