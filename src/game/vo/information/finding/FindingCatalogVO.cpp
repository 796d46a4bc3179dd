/*
 * Collects finding classes into a paged catalogue and keeps its totals in step with them.
 * addFindClass is the one place that derives the page count and both miracle counts.
 */
#include "game/vo/information/finding/FindingCatalogVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "rt/Array.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingCatalogVO, "game.vo.information.finding.FindingCatalogVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"category", &FindingCatalogVO::category)
        .accessor(u"total", &FindingCatalogVO::total, &FindingCatalogVO::total)
        .getter(u"currentFindding", &FindingCatalogVO::currentFindding)
        .accessor(u"totalFindding", &FindingCatalogVO::totalFindding, &FindingCatalogVO::totalFindding)
        .getter(u"hashMapKey", &FindingCatalogVO::hashMapKey)
        .constructible();
}

FindingCatalogVO::FindingCatalogVO() = default;

void FindingCatalogVO::addFindClass(const rt::Ref<FindingClassVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
    total(dataList()->length());
    // Rounds up by adding PAGE_NUM - 1 before the division: 8 classes give 15 / 8 = 1 page, 9 give
    // 16 / 8 = 2. The total setter leaves pageNum alone, so it is set here.
    pageNum(static_cast<std::int32_t>((static_cast<std::uint32_t>(total()) + PAGE_NUM - 1) / PAGE_NUM));
    // Counted afresh from the filed classes: 3 found of 5 and 2 of 4 give 5 and 9. Findings added
    // to a class later show only after the next addFindClass.
    _currentFindding = 0;
    _totalFindding = 0;
    for (const rt::Value& v : dataList()->arr()->items()) {
        if (auto cls = v.as<FindingClassVO>()) {
            _currentFindding += static_cast<std::uint32_t>(cls->current());
            _totalFindding += cls->total;
        }
    }
}

rt::Value FindingCatalogVO::hashMapKey() const { return rt::Value(category); }

}  // namespace game::vo::information::finding
