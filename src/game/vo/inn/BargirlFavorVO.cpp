/*
 * Turns one ranking object of a reply into a typed row and registers the row's fields by name for
 * reflection. getInstanceByObject reads the standing from the row itself and the player's data
 * from the nested role object. hashMapKey then offers the rank as the map key, so rank has to be
 * set before the row is added to a map.
 */
#include "game/vo/inn/BargirlFavorVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(BargirlFavorVO, "game.vo.inn.BargirlFavorVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &BargirlFavorVO::rank)
        .var(u"favor", &BargirlFavorVO::favor)
        .var(u"favor_level", &BargirlFavorVO::favor_level)
        .var(u"nickname", &BargirlFavorVO::nickname)
        .var(u"user_id", &BargirlFavorVO::user_id)
        .var(u"reputation", &BargirlFavorVO::reputation)
        .var(u"level", &BargirlFavorVO::level)
        .var(u"guild_title", &BargirlFavorVO::guild_title)
        .var(u"force", &BargirlFavorVO::force)
        .var(u"military", &BargirlFavorVO::military)
        .var(u"coins", &BargirlFavorVO::coins)
        .getter(u"hashMapKey", &BargirlFavorVO::hashMapKey)
        .constructible();
}

rt::Value BargirlFavorVO::hashMapKey() const {
    return rt::Value(rank);
}

rt::Ref<BargirlFavorVO> BargirlFavorVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<BargirlFavorVO>(object);
    auto vo = rt::make<BargirlFavorVO>();
    vo->rank = rt::toUint32(VOUtil::member(object, u"rank"));
    vo->favor = rt::toUint32(VOUtil::member(object, u"favor"));
    vo->favor_level = rt::toUint32(VOUtil::member(object, u"favor_level"));
    // The player's fields below come from this nested object, not from the row. BargirlVO leaves
    // out rows whose role is not an object before it calls here.
    const rt::Value role = VOUtil::member(object, u"role");
    vo->nickname = rt::toStringOrNull(VOUtil::member(role, u"nickname"));
    // The source key is uid while the field is user_id, so a copy by matching names would not fill
    // it.
    vo->user_id = rt::toStringOrNull(VOUtil::member(role, u"uid"));
    vo->reputation = rt::toUint32(VOUtil::member(role, u"reputation"));
    vo->level = rt::toUint32(VOUtil::member(role, u"level"));
    vo->guild_title = rt::toStringOrNull(VOUtil::member(role, u"guild_title"));
    vo->force = rt::toUint32(VOUtil::member(role, u"force"));
    vo->military = rt::toUint32(VOUtil::member(role, u"military"));
    vo->coins = rt::toUint32(VOUtil::member(role, u"coins"));
    return vo;
}

}  // namespace game::vo::inn
