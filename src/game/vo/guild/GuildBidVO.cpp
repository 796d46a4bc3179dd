/*
 * Fills a record of three bidding figures from one object, by name.
 */
#include "game/vo/guild/GuildBidVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildBidVO, "game.vo.guild.GuildBidVO") {
    c.var(u"guild_coins", &GuildBidVO::guild_coins)
        .var(u"current_coins", &GuildBidVO::current_coins)
        .var(u"history_coins", &GuildBidVO::history_coins)
        .constructible();
}

rt::Ref<GuildBidVO> GuildBidVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildBidVO>();
    // A figure the copy does not set stays NaN, which differs from a real 0 and is unequal even to
    // itself.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
