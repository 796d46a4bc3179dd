/*
 * Builds one enhancement option from a reply object and gives it the key under which a HashMap
 * files it. EnhanceVO fills both its option maps with these records.
 */
#include "game/vo/fleet/EnhanceSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EnhanceSimpleVO, "game.vo.fleet.EnhanceSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"require_vip", &EnhanceSimpleVO::require_vip)
        .var(u"enhance_id", &EnhanceSimpleVO::enhance_id)
        .var(u"title", &EnhanceSimpleVO::title)
        .var(u"coins", &EnhanceSimpleVO::coins)
        .var(u"golds", &EnhanceSimpleVO::golds)
        .var(u"addition_exp", &EnhanceSimpleVO::addition_exp)
        .var(u"efficiency", &EnhanceSimpleVO::efficiency)
        .var(u"military", &EnhanceSimpleVO::military)
        .getter(u"hashMapKey", &EnhanceSimpleVO::hashMapKey)
        .constructible();
}

// The key is read from enhance_id, so the id has to be copied in before the option is added to a
// map.
rt::Value EnhanceSimpleVO::hashMapKey() const { return rt::Value(enhance_id); }

rt::Ref<EnhanceSimpleVO> EnhanceSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EnhanceSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::fleet
