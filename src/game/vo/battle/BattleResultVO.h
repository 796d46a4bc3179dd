#pragma once
// The outcome of a battle report.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleDialogVO;
class BattleEstimateVO;
class BattleKeyPath;
class BattlePlayerResultVO;

class BattleResultVO : public rt::Object {
    RT_CLASS(BattleResultVO, rt::Object)
public:
    BattleResultVO();

    // The extent of the outcome, shown by the result view.
    std::int32_t extent = 0;
    // "LEFT", "RIGHT", or empty for a draw.
    rt::String winner;
    // Not filled by the parser: null after parsing.
    rt::Ref<BattleDialogVO> dialog;
    rt::Ref<BattlePlayerResultVO> leftResult;
    rt::Ref<BattlePlayerResultVO> rightResult;
    rt::Ref<BattleEstimateVO> estimate;

    // The outcome from one decoded object (see BattleReportVO for what fails).
    static rt::Ref<BattleResultVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleResultVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
