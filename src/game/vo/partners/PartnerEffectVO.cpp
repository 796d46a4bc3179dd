/*
 * Registers the fields of a partner effect and copies one effect from a source row by name.
 */
#include "game/vo/partners/PartnerEffectVO.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerEffectVO, "game.vo.partners.PartnerEffectVO") {
    c.var(u"effect", &PartnerEffectVO::effect)
        .var(u"title", &PartnerEffectVO::title)
        .var(u"job_id", &PartnerEffectVO::job_id)
        .var(u"add", &PartnerEffectVO::add)
        .constructible();
}

rt::Ref<PartnerEffectVO> PartnerEffectVO::getInstanceByObject(const rt::Value& object) {
    // Lists of effects store this null as an entry, so code that walks them must test each one.
    if (!object.is<rt::DynObject>()) return nullptr;
    auto vo = rt::make<PartnerEffectVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
