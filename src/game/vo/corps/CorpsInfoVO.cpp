/*
 * Copies the player's guild-battle state out of a reply key by key, converting each value to the
 * type of its member. Presence alone decides: a null under a key is still converted and stored.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/corps/CorpsInfoVO.h"

#include "rt/DynObject.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsInfoVO, "game.vo.corps.CorpsInfoVO") {
    c.var(u"fort_id", &CorpsInfoVO::fort_id)
        .var(u"left_sailors", &CorpsInfoVO::left_sailors)
        .var(u"total_sailors", &CorpsInfoVO::total_sailors)
        .var(u"bloods", &CorpsInfoVO::bloods)
        .var(u"corps_type", &CorpsInfoVO::corps_type)
        .var(u"attack_cd", &CorpsInfoVO::attack_cd)
        .constructible();
}

rt::Ref<CorpsInfoVO> CorpsInfoVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<CorpsInfoVO>(object);
    auto vo = rt::make<CorpsInfoVO>();
    auto o = object.as<rt::DynObject>();
    // A value that is no object gives a record with all defaults, not null.
    if (!o) return vo;
    // fort_id and attack_cd become whole unsigned numbers, while the sailor counts and bloods are
    // doubles and can hold fractions.
    if (o->hasOwn(u"fort_id")) vo->fort_id = rt::toUint32(o->get(u"fort_id"));
    if (o->hasOwn(u"left_sailors")) vo->left_sailors = rt::toNumber(o->get(u"left_sailors"));
    if (o->hasOwn(u"total_sailors")) vo->total_sailors = rt::toNumber(o->get(u"total_sailors"));
    if (o->hasOwn(u"bloods")) vo->bloods = rt::toNumber(o->get(u"bloods"));
    if (o->hasOwn(u"corps_type")) vo->corps_type = rt::toString(o->get(u"corps_type"));
    if (o->hasOwn(u"attack_cd")) vo->attack_cd = rt::toUint32(o->get(u"attack_cd"));
    return vo;
}

}  // namespace game::vo::corps
