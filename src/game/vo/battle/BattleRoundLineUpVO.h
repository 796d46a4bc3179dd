#pragma once
// The line-up of a round: the ship it concerns, the states that start with the round and its
// dialogue.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleKeyPath;

class BattleRoundLineUpVO : public rt::Object {
    RT_CLASS(BattleRoundLineUpVO, rt::Object)
public:
    // The lists start empty.
    BattleRoundLineUpVO();

    std::int32_t slot = 0;
    // Morale, sailors and supply of the entry, each from its own key (nothing reads them).
    std::int32_t mp = 0;
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    // The states that start with the round (BattleRoundStateVO), each carrying this slot.
    rt::Ref<rt::Array> effects;
    rt::Ref<rt::Array> dialogs;

    // A line-up from one decoded object (see BattleReportVO for what fails).
    static rt::Ref<BattleRoundLineUpVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleRoundLineUpVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
