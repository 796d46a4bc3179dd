#pragma once
// One round entry of a battle report: its line-up, its attack and the answering attacks.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleKeyPath;
class BattleRoundAttackVO;
class BattleRoundLineUpVO;

class BattleRoundVO : public rt::Object {
    RT_CLASS(BattleRoundVO, rt::Object)
public:
    // The lists start empty.
    BattleRoundVO();

    std::uint32_t round = 0;
    rt::Ref<BattleRoundLineUpVO> lineup;
    rt::Ref<BattleRoundAttackVO> attack;
    // The answering attacks (BattleRoundAttackVO), in order.
    rt::Ref<rt::Array> backs;

    // A round from one decoded object (see BattleReportVO for what fails).
    static rt::Ref<BattleRoundVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleRoundVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
