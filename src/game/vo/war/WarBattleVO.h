#pragma once
// The battles of a watched harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::utils {
class HashMap;
}

namespace game::vo::war {

class WarBattleVO : public rt::Object {
    RT_CLASS(WarBattleVO, rt::Object)
public:
    // the rounds (WarBattleRoundVO)
    rt::Ref<game::utils::HashMap> battles;
};

}  // namespace game::vo::war
