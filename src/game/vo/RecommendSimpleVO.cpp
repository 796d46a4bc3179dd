/*
 * Registers the recommendation record for reflection and builds it from a decoded object; the copy
 * goes by member name, so a key that matches no writable member registered here is passed over
 * silently.
 */
#include "game/vo/RecommendSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo {

RT_DEFINE_CLASS(RecommendSimpleVO, "game.vo.RecommendSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"regionalID", &RecommendSimpleVO::regionalID)
        .var(u"serverID", &RecommendSimpleVO::serverID)
        .var(u"language", &RecommendSimpleVO::language)
        .getter(u"hashMapKey", &RecommendSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<RecommendSimpleVO> RecommendSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RecommendSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo
