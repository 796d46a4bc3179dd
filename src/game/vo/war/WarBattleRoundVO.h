#pragma once
// One round of a watched harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::utils {
class HashMap;
}

namespace game::vo::war {

class WarBattleRoundVO : public rt::Object {
    RT_CLASS(WarBattleRoundVO, rt::Object)
public:
    std::uint32_t round = 0;
    rt::Value lineup;
    // the round's attacks (WarBattleAttackVO)
    rt::Ref<game::utils::HashMap> attacks;
};

}  // namespace game::vo::war
