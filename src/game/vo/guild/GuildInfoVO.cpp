#include "game/vo/guild/GuildInfoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildInfoVO, "game.vo.guild.GuildInfoVO") { c.var(u"title", &GuildInfoVO::title).constructible(); }

rt::Ref<GuildInfoVO> GuildInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
