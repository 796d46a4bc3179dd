#include "game/vo/guild/GuildWorShipLogSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildWorShipLogSimpleVO, "game.vo.guild.GuildWorShipLogSimpleVO") {
    c.constructible();
}

rt::Ref<GuildWorShipLogSimpleVO> GuildWorShipLogSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildWorShipLogSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
