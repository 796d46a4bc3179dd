/*
 * Fills the fields that describe a partner kind and works out which ability row suits it. Filling
 * works on an instance handed in, so a derived record can pass itself and then add its own fields.
 * Texts and rarity are overwritten on each call, while the nested parts change only when the
 * source has their key. The row is computed on demand from the suitable posts, through the same
 * post table that PartnerSimpleVO uses.
 */
#include "game/vo/partners/PartnerBasiceVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSuitableSimpleVO.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include "rt/Array.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerBasiceVO, "game.vo.partners.PartnerBasiceVO") {
    c.var(u"header", &PartnerBasiceVO::header)
        .var(u"title", &PartnerBasiceVO::title)
        .var(u"introduction", &PartnerBasiceVO::introduction)
        .var(u"rare", &PartnerBasiceVO::rare)
        .var(u"magic", &PartnerBasiceVO::magic)
        .var(u"magic_intro", &PartnerBasiceVO::magic_intro)
        .var(u"base", &PartnerBasiceVO::base)
        .var(u"superman_requires", &PartnerBasiceVO::superman_requires)
        .var(u"effects", &PartnerBasiceVO::effects)
        .var(u"source", &PartnerBasiceVO::source)
        .var(u"suitable", &PartnerBasiceVO::suitable)
        .getter(u"suitJobLine", &PartnerBasiceVO::suitJobLine)
        .constructible();
}

PartnerBasiceVO::PartnerBasiceVO() : effects(rt::make<utils::HashMap>()) {}

// Rows count from 1 so that -1 can stand for "no row". Callers must test for -1 before they
// subtract 1 to get an index from 0.
std::int32_t PartnerBasiceVO::abilityRow(std::uint32_t job_id) {
    switch (job_id) {
        case 2: return 1;
        case 4:
        case 5: return 2;
        case 6:
        case 7:
        case 8: return 3;
        case 1:
        case 3: return 4;
        default: return -1;
    }
}

std::int32_t PartnerBasiceVO::suitJobLine() const {
    if (!suitable || !suitable->strongest_ability) return -1;
    std::int32_t line = -1;
    const std::size_t n = suitable->strongest_ability->length();
    // One suitable post per strongest ability; a kind with fewer posts than abilities has
    // nothing more to look at.
    for (std::size_t i = 0; i < n; ++i) {
        auto job = suitable->suitable_job ? suitable->suitable_job->get(i).as<PartnerSuitableSimpleVO>() : nullptr;
        if (!job) continue;
        const std::int32_t row = abilityRow(job->job_id);
        // An unknown post must not wipe out a row found earlier.
        if (row != -1) line = row;
    }
    return line;
}

// The instance must not be null, as it is written to without a test. The reference returned is the
// same one.
rt::Ref<PartnerBasiceVO> PartnerBasiceVO::upDataInstanceByObject(const rt::Value& object,
                                                                 const rt::Ref<PartnerBasiceVO>& instance) {
    VOUtil::readByHand<PartnerBasiceVO>(object);
    const read::Source row(object, u"partner");
    // A missing key replaces the "" default with a null text, so readers must be ready for both.
    instance->header = row.text(u"header");
    instance->title = row.text(u"title");
    instance->introduction = row.text(u"introduction");
    instance->rare = row.uint(u"rare");
    instance->magic = row.text(u"magic");
    instance->source = row.text(u"source");
    instance->magic_intro = row.text(u"magic_intro");
    if (row.has(u"base")) instance->base = PartnerAttributesVO::getInstanceByObject(row.get(u"base"));
    if (row.has(u"superman_requires"))
        instance->superman_requires = PartnerAttributesVO::getInstanceByObjectForSuperRequires(row.get(u"superman_requires"));
    if (row.has(u"suitable")) instance->suitable = PartnerSuitableVO::getInstanceByObject(row.get(u"suitable"));
    if (row.has(u"effects")) {
        auto list = row.get(u"effects").as<rt::Array>();
        // An empty list, or a value that is not an array, leaves the map as it is.
        if (list && list->length() > 0) {
            if (!instance->effects) instance->effects = rt::make<utils::HashMap>();
            // Entries are added without clearing the map, so it holds just this list only when the
            // instance came with an empty one, as a new instance does. An entry that is not an
            // object goes in as a null reference.
            for (const rt::Value& entry : list->items())
                instance->effects->add(rt::Value(PartnerEffectVO::getInstanceByObject(entry)));
        }
    }
    return instance;
}

rt::Ref<PartnerBasiceVO> PartnerBasiceVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<PartnerBasiceVO>());
}

}  // namespace game::vo::partners
