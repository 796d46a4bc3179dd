#pragma once
// One attack of a round of a watched harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {
class WarBattleStatusVO;
}

namespace game::vo::war {

class WarBattleAttackVO : public rt::Object {
    RT_CLASS(WarBattleAttackVO, rt::Object)
public:
    rt::String battle_id = u"";
    // the attacking player
    rt::String user_id = u"";
    rt::Ref<game::vo::war::WarBattleStatusVO> target;
    rt::Ref<game::vo::war::WarBattleStatusVO> back;
};

}  // namespace game::vo::war
