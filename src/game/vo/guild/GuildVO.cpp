/*
 * Registers the guild model's properties for reflection: three plain fields through var, the other
 * ten through GAME_REGISTER_BINDABLE.
 */
#include "game/vo/guild/GuildVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildVO, "game.vo.guild.GuildVO") {
    c.var(u"worship_score", &GuildVO::worship_score)
        .var(u"worship_limit", &GuildVO::worship_limit)
        .var(u"title_golds", &GuildVO::title_golds)
        GAME_REGISTER_BINDABLE(guildAwardLogHashmap)
        GAME_REGISTER_BINDABLE(guildWorshipHashmap)
        GAME_REGISTER_BINDABLE(join_requires)
        GAME_REGISTER_BINDABLE(max_join_requires)
        GAME_REGISTER_BINDABLE(create_golds)
        GAME_REGISTER_BINDABLE(create_free_vip)
        GAME_REGISTER_BINDABLE(role_guild)
        GAME_REGISTER_BINDABLE(selectGuildInfo)
        GAME_REGISTER_BINDABLE(selectGuildSkill)
        GAME_REGISTER_BINDABLE(guildBidVO)
        .constructible();
}

// The header only forward-declares the types its Ref properties hold, so the constructor is
// defined here, where the includes above make those types complete.
GuildVO::GuildVO() = default;

}  // namespace game::vo::guild
