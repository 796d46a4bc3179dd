/*
 * Turns one reply object into the suitability record of a partner kind. Ability entries are pushed
 * unchanged into the record's own array, while each post entry becomes a PartnerSuitableSimpleVO
 * whose title is also joined into suitableJobString. Both arrays exist from construction, so a
 * reply without a key leaves an empty list and not null.
 */
#include "game/vo/partners/PartnerSuitableVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerRead.h"
#include "game/vo/partners/PartnerSuitableSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSuitableVO, "game.vo.partners.PartnerSuitableVO") {
    c.var(u"strongest_ability", &PartnerSuitableVO::strongest_ability)
        .var(u"suitable_job", &PartnerSuitableVO::suitable_job)
        .var(u"suitableJobString", &PartnerSuitableVO::suitableJobString)
        .constructible();
}

PartnerSuitableVO::PartnerSuitableVO() : strongest_ability(rt::make<rt::Array>()), suitable_job(rt::make<rt::Array>()) {}

rt::Ref<PartnerSuitableVO> PartnerSuitableVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<PartnerSuitableVO>(object);
    const read::Source row(object, u"suitable");
    auto vo = rt::make<PartnerSuitableVO>();
    if (row.has(u"strongest_ability")) {
        if (auto list = row.get(u"strongest_ability").as<rt::Array>())
            for (const rt::Value& entry : list->items()) vo->strongest_ability->push(entry);
    }
    if (row.has(u"suitable_job")) {
        vo->suitableJobString = rt::String::empty();
        if (auto list = row.get(u"suitable_job").as<rt::Array>()) {
            const std::size_t n = list->length();
            for (std::size_t i = 0; i < n; ++i) {
                auto job = PartnerSuitableSimpleVO::getInstanceByObject(list->get(i));
                vo->suitableJobString = vo->suitableJobString + job->title;
                // The separator goes between titles and not after the last one: titles A, B and C
                // give "A | B | C", and a single post gives its bare title.
                if (i + 1 < n) vo->suitableJobString = vo->suitableJobString + u" | ";
                vo->suitable_job->push(rt::Value(job));
            }
        }
    }
    return vo;
}

}  // namespace game::vo::partners
