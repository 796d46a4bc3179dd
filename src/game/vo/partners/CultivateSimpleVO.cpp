#include "game/vo/partners/CultivateSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(CultivateSimpleVO, "game.vo.partners.CultivateSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"name", &CultivateSimpleVO::name)
        .getter(u"hashMapKey", &CultivateSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<CultivateSimpleVO> CultivateSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CultivateSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
