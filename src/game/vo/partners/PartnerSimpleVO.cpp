/*
 * Builds a player's partner from a reply object and answers questions about it, such as whether it
 * is engaged and what a pending training result would do. The base class fills the kind's fields
 * first, then the partner's own state is read from the same object. The tests rest on three sets
 * of values: the gain trained so far is attributes minus base, and train is the gain on offer. The
 * tests of a pending result share holds, which answers false while one of the three sets is
 * missing.
 */
#include "game/vo/partners/PartnerSimpleVO.h"

#include "game/common/Lang.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerPotentialInfoVO.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include <algorithm>

#include "rt/Array.h"
#include "rt/Error.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSimpleVO, "game.vo.partners.PartnerSimpleVO") {
    // The inherited fields are not listed here, since PartnerBasiceVO registers them itself.
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"role_partner_id", &PartnerSimpleVO::role_partner_id)
        .var(u"job_id", &PartnerSimpleVO::job_id)
        .var(u"attributes", &PartnerSimpleVO::attributes)
        .var(u"train", &PartnerSimpleVO::train)
        .var(u"route_id", &PartnerSimpleVO::route_id)
        .var(u"max_attributes_add", &PartnerSimpleVO::max_attributes_add)
        .var(u"role_ship_id", &PartnerSimpleVO::role_ship_id)
        .var(u"is_superman", &PartnerSimpleVO::is_superman)
        .var(u"captain_effects", &PartnerSimpleVO::captain_effects)
        .var(u"partnerPotentialInfoVO", &PartnerSimpleVO::partnerPotentialInfoVO)
        .var(u"cultivateArray", &PartnerSimpleVO::cultivateArray)
        .getter(u"sort_job", &PartnerSimpleVO::sort_job)
        .getter(u"sort_captain", &PartnerSimpleVO::sort_captain)
        .getter(u"hightLine", &PartnerSimpleVO::hightLine)
        .getter(u"isShowSaveOnly", &PartnerSimpleVO::isShowSaveOnly)
        .getter(u"suitJob", &PartnerSimpleVO::suitJob)
        .getter(u"canDismiss", &PartnerSimpleVO::canDismiss)
        .getter(u"canRoute", &PartnerSimpleVO::canRoute)
        .getter(u"checkReachSuperman", &PartnerSimpleVO::checkReachSuperman)
        .getter(u"hashMapKey", &PartnerSimpleVO::hashMapKey)
        .getter(u"captainEffectString", &PartnerSimpleVO::captainEffectString)
        .constructible();
}

PartnerSimpleVO::PartnerSimpleVO() : captain_effects(rt::make<utils::HashMap>()) {}

namespace {

// A null id does not count as "no ship" here. That is why sort_captain gives 1 for an absent id,
// and why canDismiss has to test for null itself.
bool noShip(const rt::String& id) { return !id.isNull() && (id.isEmpty() || id == u"0"); }

}  // namespace

std::uint32_t PartnerSimpleVO::sort_job() const { return job_id != 0 ? 1 : 0; }

std::uint32_t PartnerSimpleVO::sort_captain() const { return noShip(role_ship_id) ? 0 : 1; }

bool PartnerSimpleVO::canRoute() const { return route_id == 0 && job_id == 0; }

bool PartnerSimpleVO::canDismiss() const {
    // Without the isNull test, a partner whose reply lacks role_ship_id would count as a captain.
    return job_id != 0 || route_id != 0 || (!role_ship_id.isNull() && !noShip(role_ship_id));
}

std::int32_t PartnerSimpleVO::hightLine() const {
    // The post held decides first. Post 6 has row 3, which gives index 2.
    const std::int32_t row = abilityRow(job_id);
    if (row != -1) return row - 1;
    // Only a partner without a post falls back to the kind's suitable row; a post number above 8
    // gives -1.
    if (job_id == 0) {
        const std::int32_t line = suitJobLine();
        if (line != -1) return line - 1;
    }
    return -1;
}

bool PartnerSimpleVO::holds(Ability a) const {
    if (!train || !attributes || !base) return false;
    // The values are widened to double so that the subtraction in the test below can go negative.
    // With attributes 40 and base 50 the gain is -10, where unsigned arithmetic would wrap to
    // 4294967286 and no ordinary train value could reach it.
    auto of = [a](const PartnerAttributesVO& v) -> double {
        switch (a) {
            case Ability::Leadership: return v.leadership;
            case Ability::Knowledge: return v.knowledge;
            case Ability::Insight: return v.insight;
            case Ability::Fencing: return v.fencing;
        }
        return 0;
    };
    // With base 100 and attributes 120 the gain so far is 20, so a train value of 25 passes, 20
    // passes as equal, and 15 fails.
    return of(*train) >= of(*attributes) - of(*base);
}

bool PartnerSimpleVO::isShowSaveOnly() const {
    if (!train || !base || !attributes) return false;
    return holds(Ability::Leadership) && holds(Ability::Fencing) && holds(Ability::Insight) &&
           holds(Ability::Knowledge);
}

bool PartnerSimpleVO::suitJob() const {
    rt::String k = rt::String::empty();
    // Only the first ability of the list is looked at. Without a list, or with an empty one, k
    // matches none of the four keys and the answer is false.
    if (suitable && suitable->strongest_ability && suitable->strongest_ability->length() > 0)
        k = rt::toString(suitable->strongest_ability->get(0));
    if (k == PartnerAttributesVO::LEADERSHIP) return holds(Ability::Leadership);
    if (k == PartnerAttributesVO::FENCING) return holds(Ability::Fencing);
    if (k == PartnerAttributesVO::INSIGHT) return holds(Ability::Insight);
    if (k == PartnerAttributesVO::KNOWLEDGE) return holds(Ability::Knowledge);
    // Any other key, such as DRIVE or ARITHMETIC, also ends here, because holds covers only the
    // four trainable abilities.
    return false;
}

// The post is a parameter and job_id is not consulted, so a result can be tested for a post the
// partner does not hold. A number outside 1 to 8 gives false.
bool PartnerSimpleVO::checkJobById(std::uint32_t job) const {
    // Posts 4 and 5 compare the training value of knowledge with the whole current value, not
    // with the trained gain as every other test does.
    auto wholeKnowledge = [this] { return train && attributes && train->knowledge >= attributes->knowledge; };
    switch (job) {
        case 1: return holds(Ability::Fencing) && holds(Ability::Knowledge);
        case 2: return holds(Ability::Leadership) && holds(Ability::Insight);
        case 3: return holds(Ability::Fencing) && holds(Ability::Leadership);
        case 4: return wholeKnowledge() && holds(Ability::Fencing);
        case 5: return wholeKnowledge() && holds(Ability::Leadership);
        case 6: return holds(Ability::Insight) && holds(Ability::Fencing);
        case 7: return holds(Ability::Insight) && holds(Ability::Knowledge);
        case 8: return holds(Ability::Insight) && holds(Ability::Leadership);
        default: return false;
    }
}

// Looks at the gains already in attributes; a pending train result plays no part. A requirement of
// 0 is skipped, so a record of zeros is met by any partner that has attributes and base.
bool PartnerSimpleVO::checkReachSuperman() const {
    if (!superman_requires || !attributes || !base) return false;
    const PartnerAttributesVO& r = *superman_requires;
    // Takes a pointer to the member so that one subtraction serves all four abilities. It works in
    // double, so a value below its base gives a negative gain that fails the test.
    auto gain = [this](std::uint32_t PartnerAttributesVO::*x) {
        return double((*attributes).*x) - double((*base).*x);
    };
    // The sum is tested apart from the single abilities. With a required sum of 100, current
    // values adding up to 180 and base values adding up to 80 just pass, while 179 would fail.
    if (r.sum != 0 && double(attributes->all()) - double(base->all()) < r.sum) return false;
    if (r.leadership != 0 && gain(&PartnerAttributesVO::leadership) < r.leadership) return false;
    if (r.knowledge != 0 && gain(&PartnerAttributesVO::knowledge) < r.knowledge) return false;
    if (r.fencing != 0 && gain(&PartnerAttributesVO::fencing) < r.fencing) return false;
    if (r.insight != 0 && gain(&PartnerAttributesVO::insight) < r.insight) return false;
    return true;
}

rt::String PartnerSimpleVO::captainEffectString() const {
    rt::String s = rt::String::empty();
    if (!captain_effects) return s;
    const int n = std::min(captain_effects->length(), 4);
    for (int i = 0; i < n; ++i) {
        auto effect = captain_effects->getValueByIndex(i).as<PartnerEffectVO>();
        // A null entry still adds its line feed, so the remaining titles keep their line
        // positions. Two effects titled A and B give "A", a line feed, "B" and a line feed.
        s = s + (effect ? effect->title : rt::String::empty()) + u"\n";
    }
    return s;
}

rt::String PartnerSimpleVO::getStatusStringByJobId() const {
    static const char16_t* const kTexts[] = {u"610057", u"610058", u"610059", u"610060",
                                             u"610061", u"610062", u"610063", u"610064"};
    // The range test has to come first, because job_id is unsigned and 0 - 1 would index far
    // outside the table. Post 3 takes element 2, "610059".
    if (job_id == 0 || job_id > 8) return rt::String::empty();
    return common::lang(kTexts[job_id - 1]);
}

rt::String PartnerSimpleVO::getSuperRequiresString() const {
    if (!superman_requires || !base) return rt::String::empty();
    const PartnerAttributesVO& r = *superman_requires;
    rt::String s = rt::String::empty();
    // Puts the label and the value into the shared template and appends the result. It adds no
    // separator of its own, so any line break has to come from the template text.
    auto add = [&s](const char16_t* label, const rt::String& value) {
        s = s + utils::StringUtil::substitute(common::lang(u"610087"), common::lang(label), value);
    };
    auto num = [](std::uint32_t n) { return rt::numberToString(n); };
    // Shows the base value and the gain asked for without adding them up: base 50 and requirement
    // 20 read "50 + 20".
    if (r.leadership != 0) add(u"610014", num(base->leadership) + u" + " + num(r.leadership));
    if (r.knowledge != 0) add(u"610015", num(base->knowledge) + u" + " + num(r.knowledge));
    if (r.fencing != 0) add(u"610017", num(base->fencing) + u" + " + num(r.fencing));
    if (r.insight != 0) add(u"610016", num(base->insight) + u" + " + num(r.insight));
    // The sum has no base value in front, so a requirement of 100 reads " + 100".
    if (r.sum != 0) add(u"610108", rt::String(u" + ") + num(r.sum));
    return s;
}

// Rarity 0 and negative numbers fall to the default as well.
std::uint32_t PartnerSimpleVO::rareColor(std::int32_t rare) {
    switch (rare) {
        case 1: return 0xD2BA6B;
        case 2: return 0x36C411;
        case 3: return 0x00A2FF;
        case 4: return 0xCD91FF;
        case 5: return 0xF01F73;
        default: return 0xFFFFFF;
    }
}

rt::Ref<PartnerSimpleVO> PartnerSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<PartnerSimpleVO>(object);
    auto vo = rt::make<PartnerSimpleVO>();
    // Fills the inherited fields in place. The reference returned is vo itself, so it can be
    // dropped.
    upDataInstanceByObject(object, vo);
    const read::Source row(object, u"partner");
    vo->role_partner_id = row.text(u"role_partner_id");
    vo->job_id = row.uint(u"job_id");
    vo->route_id = row.uint(u"route_id");
    // A missing key replaces the "0" default with a null text, the absent case that sort_captain
    // and canDismiss treat differently.
    vo->role_ship_id = row.text(u"role_ship_id");
    vo->is_superman = row.flag(u"is_superman");
    if (row.has(u"max_attributes_add")) vo->max_attributes_add = row.uint(u"max_attributes_add");
    // The key test leaves the set null when the reply lacks it, and a value that is not an object
    // gives null too. The tests above then answer false.
    if (row.has(u"attributes")) vo->attributes = PartnerAttributesVO::getInstanceByObject(row.get(u"attributes"));
    if (row.has(u"train")) vo->train = PartnerAttributesVO::getInstanceByObject(row.get(u"train"));
    if (row.has(u"enhances")) {
        // A list as a server writes it ({} for none, keyed by index).
        const auto enhances = VOUtil::listAsWritten(row.get(u"enhances"));
        // The error leaves through the whole factory, so the caller gets no half-filled partner.
        if (!enhances) throw rt::TypeError(u"enhances is not a list");
        // The list is turned into a map by the shared partners model, so reading a reply with
        // enhances depends on that instance.
        vo->cultivateArray = model::PartnersModelLocator::getInstance()->getCultivateList(rt::Value(enhances));
    }
    if (row.has(u"captain_effects")) {
        auto list = row.get(u"captain_effects").as<rt::Array>();
        // The constructor made the map, so a missing or empty list leaves it empty and not null.
        if (list && list->length() > 0)
            for (const rt::Value& entry : list->items())
                vo->captain_effects->add(rt::Value(PartnerEffectVO::getInstanceByObject(entry)));
    }
    // Without the key the reference stays null and has to be tested before use.
    if (row.has(u"potential_info"))
        vo->partnerPotentialInfoVO = PartnerPotentialInfoVO::getInstanceByObject(row.get(u"potential_info"));
    return vo;
}

}  // namespace game::vo::partners
