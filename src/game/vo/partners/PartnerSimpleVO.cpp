#include "game/vo/partners/PartnerSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSimpleVO, "game.vo.partners.PartnerSimpleVO") {
    c.constructible();
}

rt::Ref<PartnerSimpleVO> PartnerSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<PartnerSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
