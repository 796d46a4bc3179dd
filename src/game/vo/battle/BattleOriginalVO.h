#pragma once
// Both sides of a battle report and all ships at the start.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {
class BattlePlayerVO;
}
namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleOriginalVO : public rt::Object {
    RT_CLASS(BattleOriginalVO, rt::Object)
public:
    rt::Ref<game::vo::battle::BattlePlayerVO> leftPlayer;
    rt::Ref<game::vo::battle::BattlePlayerVO> rightPlayer;
    rt::Ref<rt::Array> ships;
    // The lists start empty.
    BattleOriginalVO();
    ~BattleOriginalVO() override;
};

}  // namespace game::vo::battle
