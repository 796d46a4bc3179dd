#pragma once
// One side's outcome of a battle: what it lost and gained.
#include "rt/Reflection.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::battle {

class BattleKeyPath;

class BattlePlayerResultVO : public rt::Object {
    RT_CLASS(BattlePlayerResultVO, rt::Object)
public:
    BattlePlayerResultVO();

    // The reward blocks of what the side lost and gained.
    rt::Ref<game::vo::common::ResultVO> loss;
    rt::Ref<game::vo::common::ResultVO> gets;
    // The side's loss rate; not-a-number when the report has none.
    double loss_rate = 0;

    // One side's outcome from one decoded object (an object is required).
    static rt::Ref<BattlePlayerResultVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattlePlayerResultVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
