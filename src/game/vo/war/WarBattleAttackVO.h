#pragma once
// One duel of a watched harbour war: the id of its fight report (by which the fight scene
// fetches and replays it), the attacking member, the attacked member's state after it
// (target) and the second state the server reports with it (back). No key.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarBattleAttackVO : public rt::Object {
    RT_CLASS(WarBattleAttackVO, rt::Object)
public:
    WarBattleAttackVO();

    rt::String battle_id;
    rt::String user_id;
    rt::Ref<WarBattleStatusVO> target;
    rt::Ref<WarBattleStatusVO> back;
    // The ids always; target and back each only when the duel holds the key.
    static rt::Ref<WarBattleAttackVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::war
