/*
 * Fills a set of permission flags from one object, by name. GuildRoleInfoVO calls it for the
 * "rights" member of a membership record.
 */
#include "game/vo/guild/GuildRightVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildRightVO, "game.vo.guild.GuildRightVO") {
    c.var(u"admit", &GuildRightVO::admit)
        .var(u"appoint", &GuildRightVO::appoint)
        .var(u"declaration", &GuildRightVO::declaration)
        .var(u"fire_member", &GuildRightVO::fire_member)
        .var(u"fire_officer", &GuildRightVO::fire_officer)
        .var(u"fire_secretary", &GuildRightVO::fire_secretary)
        .var(u"send_mails", &GuildRightVO::send_mails)
        .var(u"notice", &GuildRightVO::notice)
        .var(u"title", &GuildRightVO::title)
        .var(u"bid", &GuildRightVO::bid)
        .var(u"offline_notice", &GuildRightVO::offline_notice)
        .var(u"award", &GuildRightVO::award)
        .constructible();
}

rt::Ref<GuildRightVO> GuildRightVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildRightVO>();
    // The flags start as false, so a right the copy does not set counts as not granted.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
