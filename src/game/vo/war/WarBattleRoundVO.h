#pragma once
// One round of a watched harbour war: its number and its duels (WarBattleAttackVO, in reply
// order; null when the reply gave none). No key.
#include "game/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarBattleRoundVO : public rt::Object {
    RT_CLASS(WarBattleRoundVO, rt::Object)
public:
    WarBattleRoundVO();

    std::uint32_t round = 0;
    rt::Ref<game::utils::HashMap> attacks;
    // round always; attacks only from a non-empty list (a duel that is not an object skipped).
    static rt::Ref<WarBattleRoundVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::war
