/*
 * Registers the three numbers of a partner's potential step and copies them from a source row by
 * name.
 */
#include "game/vo/partners/PartnerPotentialInfoVO.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerPotentialInfoVO, "game.vo.partners.PartnerPotentialInfoVO") {
    c.var(u"current", &PartnerPotentialInfoVO::current)
        .var(u"next_add", &PartnerPotentialInfoVO::next_add)
        .var(u"require", &PartnerPotentialInfoVO::require)
        .constructible();
}

rt::Ref<PartnerPotentialInfoVO> PartnerPotentialInfoVO::getInstanceByObject(const rt::Value& object) {
    // A non-object leaves the partner without potential info, so the reference must be tested
    // before its numbers are read.
    if (!object.is<rt::DynObject>()) return nullptr;
    auto vo = rt::make<PartnerPotentialInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
