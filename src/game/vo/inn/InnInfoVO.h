#pragma once
// The inn state the sailors tab, the partner tab and the bar girl bind to:
// whether a free enlist is allowed now, the inn's two skills (ids and levels),
// the sailors, coin and gold values of the sailor replies, the bar girl and the
// recruitable candidates (RecruitPartnerSimpleVO keyed by candidate_id). Made
// empty with InnModelLocator and updated in place by the inn's commands.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::inn {

class BargirlVO;

class InnInfoVO : public game::utils::bind::Data {
    RT_CLASS(InnInfoVO, game::utils::bind::Data)
public:
    // The enlist modes of "inn/sailors".
    static constexpr const char16_t* ENLIST_MODE_FREE = u"FREE";
    static constexpr const char16_t* ENLIST_MODE_COINS = u"COINS";
    static constexpr const char16_t* ENLIST_MODE_GOLDS = u"GOLDS";

    InnInfoVO();

    bool is_allow_free = false;
    std::uint32_t skill_id = 0;
    std::uint32_t skill_level = 0;
    std::uint32_t skill2_id = 0;
    std::uint32_t skill2_level = 0;

    GAME_BINDABLE(rt::Ref<BargirlVO>, bargirl);
    GAME_BINDABLE(std::uint32_t, sailors, 0);
    GAME_BINDABLE(std::uint32_t, coins, 0);
    GAME_BINDABLE(std::uint32_t, golds, 0);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, recruitPartnerHashMap);

    // The inn's skills: a copy of the static skill table's record of skill_id
    // (skill2_id) with the inn's level; null when the table has no such record.
    // The table itself is not written.
    rt::Ref<skills::SkillVO> skill1() const;
    rt::Ref<skills::SkillVO> skill2() const;

    // A new map of the candidates of a reply list, in list order (the rows as read through
    // their record, commands::common::INN_CANDIDATE); null when value is not a list.
    rt::Ref<utils::HashMap> getRecruitPartnerHashMap(const rt::Value& value) const;
};

}  // namespace game::vo::inn
