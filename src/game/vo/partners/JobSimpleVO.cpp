/*
 * Builds the record of a post from a source row, together with the partner nested in it. The plain
 * fields are copied by name, while the partner is built by its own factory and attached
 * afterwards.
 */
#include "game/vo/partners/JobSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(JobSimpleVO, "game.vo.partners.JobSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"job_id", &JobSimpleVO::job_id)
        .var(u"name", &JobSimpleVO::name)
        .var(u"title", &JobSimpleVO::title)
        .var(u"introduction", &JobSimpleVO::introduction)
        .var(u"require_ability", &JobSimpleVO::require_ability)
        .var(u"require_ability_title", &JobSimpleVO::require_ability_title)
        .var(u"partner", &JobSimpleVO::partner)
        .getter(u"hashMapKey", &JobSimpleVO::hashMapKey)
        .constructible();
}

// Defined here because the header only forward-declares PartnerSimpleVO, which the partner
// reference points to.
JobSimpleVO::JobSimpleVO() = default;

rt::Ref<JobSimpleVO> JobSimpleVO::getInstanceByObject(const rt::Value& object) {
    // Built first so that a null row fails before a record exists.
    const read::Source row(object, u"jobs");
    auto vo = rt::make<JobSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"partner"});
    vo->partner = nullptr;
    // A vacant post has to come without the key: a null under "partner" reaches the partner
    // factory and fails there.
    if (row.has(u"partner")) vo->partner = PartnerSimpleVO::getInstanceByObject(row.get(u"partner"));
    return vo;
}

}  // namespace game::vo::partners
