#pragma once
// The dock state (bindable supplies and coins): what the dock can load now, what that costs,
// and the player's two supply skills by id and level.
//
// skill1/skill2 give the dock's own record of the skill (a copy of the static table's record,
// made once per skill id) with the level set; the static table is never written. None for a
// skill id the static table lacks.
#include <cstdint>
#include <map>

#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::fleet {

class DockInfoVO : public game::utils::bind::Data {
    RT_CLASS(DockInfoVO, game::utils::bind::Data)
public:
    DockInfoVO();

    std::uint32_t skill1_id = 0;
    std::uint32_t skill1_level = 0;
    std::uint32_t skill2_id = 0;
    std::uint32_t skill2_level = 0;

    rt::Ref<skills::SkillVO> skill1();
    rt::Ref<skills::SkillVO> skill2();
    GAME_BINDABLE(std::uint32_t, supplies);
    GAME_BINDABLE(std::uint32_t, coins);

private:
    rt::Ref<skills::SkillVO> skillOf(std::uint32_t id, std::uint32_t level);
    std::map<std::uint32_t, rt::Ref<skills::SkillVO>> _skills;
};

}  // namespace game::vo::fleet
