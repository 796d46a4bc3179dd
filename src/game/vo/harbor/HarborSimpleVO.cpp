#include "game/vo/harbor/HarborSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::harbor {

RT_DEFINE_CLASS(HarborSimpleVO, "game.vo.harbor.HarborSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &HarborSimpleVO::harbor_id)
        .var(u"temp_harbor_id", &HarborSimpleVO::temp_harbor_id)
        .var(u"region_id", &HarborSimpleVO::region_id)
        .var(u"template", &HarborSimpleVO::template_)
        .var(u"specialties", &HarborSimpleVO::specialties)
        .getter(u"hashMapKey", &HarborSimpleVO::hashMapKey)
        .constructible();
}

rt::Value HarborSimpleVO::hashMapKey() const {
    return rt::Value(harbor_id);
}

rt::Ref<HarborSimpleVO> HarborSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<HarborSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::harbor
