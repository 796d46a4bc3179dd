/*
 * Makes the player's membership record from one object. The plain members are copied by name, and
 * the nested "rights" object is handed to GuildRightVO, whose result is kept in guildRightVO.
 */
#include "game/vo/guild/GuildRoleInfoVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildRightVO.h"
#include "rt/DynObject.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildRoleInfoVO, "game.vo.guild.GuildRoleInfoVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"guild_id", &GuildRoleInfoVO::guild_id)
        .var(u"office", &GuildRoleInfoVO::office)
        .var(u"member_level", &GuildRoleInfoVO::member_level)
        .var(u"donations", &GuildRoleInfoVO::donations)
        .var(u"is_guild_owner", &GuildRoleInfoVO::is_guild_owner)
        .var(u"is_has_rewards", &GuildRoleInfoVO::is_has_rewards)
        .var(u"guildRightVO", &GuildRoleInfoVO::guildRightVO)
        .var(u"score", &GuildRoleInfoVO::score)
        .getter(u"hashMapKey", &GuildRoleInfoVO::hashMapKey)
        .constructible();
}

GuildRoleInfoVO::GuildRoleInfoVO() = default;

rt::Value GuildRoleInfoVO::hashMapKey() const { return rt::Value(guild_id); }

rt::Ref<GuildRoleInfoVO> GuildRoleInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildRoleInfoVO>();
    // Held back from the copy because this field takes a typed record, built below from a member
    // with another name.
    VOUtil::copyRow(*vo, object, {u"guildRightVO"});
    auto row = object.as<rt::DynObject>();
    if (row && row->hasOwn(u"rights")) {
        const rt::Value rights = row->get(u"rights");
        // A "rights" value that is not an object leaves guildRightVO null, as a missing one does,
        // so readers must test for null. An empty object still gives a record, with its flags
        // false.
        if (rights.as<rt::DynObject>()) vo->guildRightVO = GuildRightVO::getInstanceByObject(rights);
    }
    return vo;
}

}  // namespace game::vo::guild
