/*
 * Builds the record of a post that suits a partner kind, with the partner nested in it if the row
 * carries one. The plain fields are copied by name and the partner comes from its own factory.
 * PartnerBasiceVO reads job_id from these records to find the kind's ability row.
 */
#include "game/vo/partners/PartnerSuitableSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSuitableSimpleVO, "game.vo.partners.PartnerSuitableSimpleVO") {
    c.var(u"job_id", &PartnerSuitableSimpleVO::job_id)
        .var(u"name", &PartnerSuitableSimpleVO::name)
        .var(u"title", &PartnerSuitableSimpleVO::title)
        .var(u"introduction", &PartnerSuitableSimpleVO::introduction)
        .var(u"require_ability", &PartnerSuitableSimpleVO::require_ability)
        .var(u"require_ability_title", &PartnerSuitableSimpleVO::require_ability_title)
        .var(u"partner", &PartnerSuitableSimpleVO::partner)
        .constructible();
}

PartnerSuitableSimpleVO::PartnerSuitableSimpleVO() = default;

rt::Ref<PartnerSuitableSimpleVO> PartnerSuitableSimpleVO::getInstanceByObject(const rt::Value& object) {
    // Rejects a null row before a record is made.
    const read::Source row(object, u"suitable_job");
    auto vo = rt::make<PartnerSuitableSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"partner"});
    // The partner is left out of the copy and set by hand, so it holds either null or a fully
    // built PartnerSimpleVO.
    vo->partner = nullptr;
    // That factory reads its own nested parts in turn, so the depth of the result follows the
    // depth of the source.
    if (row.has(u"partner")) vo->partner = PartnerSimpleVO::getInstanceByObject(row.get(u"partner"));
    return vo;
}

}  // namespace game::vo::partners
