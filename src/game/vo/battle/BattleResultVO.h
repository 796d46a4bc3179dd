#pragma once
// The outcome of a battle report.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {
class BattlePlayerResultVO;
}

namespace game::vo::battle {

class BattleResultVO : public rt::Object {
    RT_CLASS(BattleResultVO, rt::Object)
public:
    // "LEFT", "RIGHT", or empty for a draw
    rt::String winner = u"";
    rt::Ref<game::vo::battle::BattlePlayerResultVO> leftResult;
    rt::Ref<game::vo::battle::BattlePlayerResultVO> rightResult;
};

}  // namespace game::vo::battle
