#pragma once
// The battle report of a watched harbour war: its title, the two sides as they entered
// (original: leftPlayer the attackers, rightPlayer the defenders, each with title and roles),
// the rounds of duels (WarBattleRoundVO in reply order) and the final standing.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarResultVO;

class WarBattleVO : public rt::Object {
    RT_CLASS(WarBattleVO, rt::Object)
public:
    WarBattleVO();

    rt::String title;
    rt::Ref<battle::BattleOriginalVO> original;
    rt::Ref<game::utils::HashMap> battles;
    rt::Ref<WarResultVO> result;

    // The member's role among the attackers' roles, then the defenders' (a match on both sides
    // gives the defender's); null when none matches or the sides are missing.
    rt::Ref<main::RoleVO> getUserByUserId(const rt::String& userId) const;

    // title always; original, battles (a non-empty list, as a server writes one) and result each
    // only when present. A
    // side, round or duel that is not an object is left out.
    static rt::Ref<WarBattleVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::war
