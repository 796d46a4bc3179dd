#pragma once
// Both sides of a battle report and all ships at the start.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleKeyPath;
class BattlePlayerVO;

class BattleOriginalVO : public rt::Object {
    RT_CLASS(BattleOriginalVO, rt::Object)
public:
    // The lists start empty.
    BattleOriginalVO();

    rt::Ref<BattlePlayerVO> leftPlayer;
    rt::Ref<BattlePlayerVO> rightPlayer;
    // Every ship of both sides at the start (BattleShipVO).
    rt::Ref<rt::Array> ships;

    // Both sides from one decoded object (see BattleReportVO for what fails).
    static rt::Ref<BattleOriginalVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleOriginalVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
