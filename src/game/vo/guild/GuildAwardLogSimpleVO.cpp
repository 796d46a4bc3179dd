#include "game/vo/guild/GuildAwardLogSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildAwardLogSimpleVO, "game.vo.guild.GuildAwardLogSimpleVO") {
    c.constructible();
}

rt::Ref<GuildAwardLogSimpleVO> GuildAwardLogSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildAwardLogSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
