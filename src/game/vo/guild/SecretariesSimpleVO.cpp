/*
 * Turns one source object into a secretary entry by copying its fields by name.
 */
#include "game/vo/guild/SecretariesSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(SecretariesSimpleVO, "game.vo.guild.SecretariesSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"secretary_id", &SecretariesSimpleVO::secretary_id)
        .var(u"secretary_nickname", &SecretariesSimpleVO::secretary_nickname)
        .getter(u"hashMapKey", &SecretariesSimpleVO::hashMapKey)
        .constructible();
}

// Null even though secretary_id is at hand, so finding a secretary by id means walking the list
// and comparing that field.
rt::Value SecretariesSimpleVO::hashMapKey() const { return rt::null; }

rt::Ref<SecretariesSimpleVO> SecretariesSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SecretariesSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
