#include "game/vo/guild/GuildInfoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildInfoVO, "game.vo.guild.GuildInfoVO") {
    c.var(u"guild_id", &GuildInfoVO::guild_id)
        .var(u"title", &GuildInfoVO::title)
        .var(u"owner_nickname", &GuildInfoVO::owner_nickname)
        .constructible();
}

rt::Ref<GuildInfoVO> GuildInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
