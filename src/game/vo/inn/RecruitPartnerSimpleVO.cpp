/*
 * Builds a recruitable partner from a source row and formats the text of its extra requirements.
 * getInstanceByObject lets the inherited upDataInstanceByObject fill the partner's part, then
 * reads the recruit fields by hand. The candidate_id it sets becomes the map key.
 */
#include "game/vo/inn/RecruitPartnerSimpleVO.h"

#include "game/common/Lang.h"
#include "game/utils/StringUtil.h"
#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerAttributesVO.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(RecruitPartnerSimpleVO, "game.vo.inn.RecruitPartnerSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"coins", &RecruitPartnerSimpleVO::coins)
        .var(u"golds", &RecruitPartnerSimpleVO::golds)
        .var(u"is_superman", &RecruitPartnerSimpleVO::is_superman)
        .var(u"candidate_id", &RecruitPartnerSimpleVO::candidate_id)
        .getter(u"hashMapKey", &RecruitPartnerSimpleVO::hashMapKey)
        .constructible();
}

rt::Value RecruitPartnerSimpleVO::hashMapKey() const {
    // A null id is passed on as a null key, not wrapped as a string value.
    if (candidate_id.isNull()) return rt::null;
    return rt::Value(candidate_id);
}

rt::String RecruitPartnerSimpleVO::getSuperRequiresString() const {
    if (!superman_requires || !base) return rt::String::empty();
    const auto& r = *superman_requires;
    rt::String s = rt::String::empty();
    // Appends one filled-in 610087 text: the stat's label, then base and requirement as a sum left
    // unworked, so a base of 50 and a requirement of 10 show as 50 + 10. Nothing is put between
    // entries, so any separator must come from the language text.
    auto add = [&s](const char16_t* label, std::uint32_t baseValue, std::uint32_t require) {
        s = s + utils::StringUtil::substitute(common::lang(u"610087"), common::lang(label),
                                              rt::numberToString(baseValue) + u" + " + rt::numberToString(require));
    };
    if (r.leadership != 0) add(u"610014", base->leadership, r.leadership);
    if (r.knowledge != 0) add(u"610015", base->knowledge, r.knowledge);
    if (r.fencing != 0) add(u"610017", base->fencing, r.fencing);
    if (r.insight != 0) add(u"610016", base->insight, r.insight);
    return s;
}

rt::Ref<RecruitPartnerSimpleVO> RecruitPartnerSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RecruitPartnerSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"base", u"superman_requires", u"effects", u"suitable"});
    // On a null source candidate_id is not set to null by the read below, unlike for a row that
    // merely lacks the key.
    if (object.isNullish()) return vo;
    upDataInstanceByObject(object, vo);
    vo->candidate_id = rt::toStringOrNull(VOUtil::member(object, u"candidate_id"));
    vo->coins = rt::toUint32(VOUtil::member(object, u"coins"));
    vo->golds = rt::toUint32(VOUtil::member(object, u"golds"));
    vo->is_superman = rt::toBoolean(VOUtil::member(object, u"is_superman"));
    return vo;
}

}  // namespace game::vo::inn
