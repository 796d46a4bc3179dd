/*
 * Builds a guild skill in two steps: the source row's values are copied first, then four
 * descriptive fields are replaced from the static skill table. The id ties the steps together,
 * since hashMapKey returns it and the table lookup goes by that key.
 */
#include "game/vo/guild/GuildSkillSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildSkillSimpleVO, "game.vo.guild.GuildSkillSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"guild_skill_id", &GuildSkillSimpleVO::guild_skill_id)
        .var(u"name", &GuildSkillSimpleVO::name)
        .var(u"title", &GuildSkillSimpleVO::title)
        .var(u"introduction", &GuildSkillSimpleVO::introduction)
        .var(u"level", &GuildSkillSimpleVO::level)
        .var(u"max_level", &GuildSkillSimpleVO::max_level)
        .var(u"donations", &GuildSkillSimpleVO::donations)
        .var(u"require_coins", &GuildSkillSimpleVO::require_coins)
        .var(u"require_guild_level", &GuildSkillSimpleVO::require_guild_level)
        .getter(u"hashMapKey", &GuildSkillSimpleVO::hashMapKey)
        .constructible();
}

rt::Value GuildSkillSimpleVO::hashMapKey() const {
    return rt::Value(guild_skill_id);
}

rt::Ref<GuildSkillSimpleVO> GuildSkillSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildSkillSimpleVO>();
    // Has to come before the table lookup, because it fills guild_skill_id, which hashMapKey hands
    // to entryOf.
    VOUtil::copyRow(*vo, object);
    // While the table itself is made a row finds no entry: each row keeps its own data.
    const auto& statics = game::common::StaticData::getInstance();
    auto row = statics->entryOf(statics->guildSkillsStaticData(), vo->hashMapKey()).as<GuildSkillSimpleVO>();
    // Without a table row the copied texts stay as they came. level, max_level, donations and
    // require_coins keep the source's figures in either case.
    if (row && row != vo) {
        vo->name = row->name;
        vo->title = row->title;
        vo->introduction = row->introduction;
        vo->require_guild_level = row->require_guild_level;
    }
    return vo;
}

}  // namespace game::vo::guild
