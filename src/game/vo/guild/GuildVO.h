#pragma once
// The bindable root of the guild model: the player's membership, the guild shown, the bidding
// figures, the selected skill, the founding and application limits, the award and worship logs
// and the worship figures. Held for the whole run by GuildModelLocator; the guild commands write
// single properties and the views bind to them. worship_score, worship_limit and title_golds
// are plain fields and announce nothing.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::guild {

class GuildRoleInfoVO;
class GuildInfoVO;
class GuildSkillSimpleVO;
class GuildBidVO;

class GuildVO : public game::utils::bind::Data {
    RT_CLASS(GuildVO, game::utils::bind::Data)
public:
    GuildVO();

    std::uint32_t worship_score = 0;
    std::uint32_t worship_limit = 0;
    std::uint32_t title_golds = 0;

    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, guildAwardLogHashmap);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, guildWorshipHashmap);
    GAME_BINDABLE(std::uint32_t, join_requires);
    GAME_BINDABLE(std::uint32_t, max_join_requires);
    GAME_BINDABLE(std::uint32_t, create_golds);
    GAME_BINDABLE(std::uint32_t, create_free_vip);
    // The player's own membership; null outside a guild.
    GAME_BINDABLE(rt::Ref<GuildRoleInfoVO>, role_guild);
    GAME_BINDABLE(rt::Ref<GuildInfoVO>, selectGuildInfo);
    GAME_BINDABLE(rt::Ref<GuildSkillSimpleVO>, selectGuildSkill);
    GAME_BINDABLE(rt::Ref<GuildBidVO>, guildBidVO);
};

}  // namespace game::vo::guild
