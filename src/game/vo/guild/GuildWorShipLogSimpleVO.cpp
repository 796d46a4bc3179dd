/*
 * Turns one reply object into a worship log line by copying its fields by name.
 */
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildWorShipLogSimpleVO, "game.vo.guild.GuildWorShipLogSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"message", &GuildWorShipLogSimpleVO::message)
        .var(u"time", &GuildWorShipLogSimpleVO::time)
        .getter(u"hashMapKey", &GuildWorShipLogSimpleVO::hashMapKey)
        .constructible();
}

// IHashData demands a key; null means that two lines with equal message and time cannot be told
// apart or looked up through it.
rt::Value GuildWorShipLogSimpleVO::hashMapKey() const { return rt::null; }

rt::Ref<GuildWorShipLogSimpleVO> GuildWorShipLogSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildWorShipLogSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
