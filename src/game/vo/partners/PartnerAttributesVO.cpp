/*
 * Fills one set of ability values from a source object in two ways that differ in how they treat
 * bad input. The general factory copies by name and gives null for a non-object, while the one for
 * superman requirements reads each key by hand and fails on null.
 */
#include "game/vo/partners/PartnerAttributesVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerRead.h"
#include "rt/DynObject.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerAttributesVO, "game.vo.partners.PartnerAttributesVO") {
    c.var(u"drive", &PartnerAttributesVO::drive)
        .var(u"leadership", &PartnerAttributesVO::leadership)
        .var(u"knowledge", &PartnerAttributesVO::knowledge)
        .var(u"insight", &PartnerAttributesVO::insight)
        .var(u"fencing", &PartnerAttributesVO::fencing)
        .var(u"arithmetic", &PartnerAttributesVO::arithmetic)
        .var(u"sum", &PartnerAttributesVO::sum)
        .var(u"total", &PartnerAttributesVO::total)
        .getter(u"all", &PartnerAttributesVO::all)
        .constructible();
}

rt::Ref<PartnerAttributesVO> PartnerAttributesVO::getInstanceByObject(const rt::Value& object) {
    // The null result is passed on as a missing set, and the partner's tests answer false when a
    // set they need is null.
    if (!object.is<rt::DynObject>()) return nullptr;
    auto vo = rt::make<PartnerAttributesVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

rt::Ref<PartnerAttributesVO> PartnerAttributesVO::getInstanceByObjectForSuperRequires(const rt::Value& object) {
    // A source that is neither null nor an object reads as one without keys, so the result is a
    // record of zeros. PartnerSimpleVO takes a zero here as "no requirement" and skips it.
    const read::Source row(object, u"superman_requires");
    auto vo = rt::make<PartnerAttributesVO>();
    vo->drive = row.uint(u"drive");
    vo->leadership = row.uint(u"leadership");
    vo->knowledge = row.uint(u"knowledge");
    vo->insight = row.uint(u"insight");
    vo->fencing = row.uint(u"fencing");
    vo->arithmetic = row.uint(u"arithmetic");
    vo->total = row.uint(u"total");
    vo->sum = row.uint(u"sum");
    return vo;
}

}  // namespace game::vo::partners
