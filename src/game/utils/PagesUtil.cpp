/*
 * Cuts one page out of an ordered map and counts the pages of a list, both rounding a partly
 * filled last page up.
 */
#include "game/utils/PagesUtil.h"

#include <algorithm>
#include <cmath>

#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "rt/Value.h"

namespace game::utils {

rt::Ref<HashMap> PagesUtil::getCurrentPageData(const rt::Ref<IHashMap>& map, std::int32_t pageNum,
                                               std::int32_t currentPage) {
    const int length = map->length();
    // Dividing as doubles keeps the fraction for ceil and avoids an integer division by zero. For
    // 23 values at 10 a page, ceil(2.3) gives 3, so page 9 becomes page 3, first is 20 and end is
    // 30.
    std::int32_t totalPages = rt::toInt32(std::ceil(static_cast<double>(length) / pageNum));
    std::int32_t page = std::min(totalPages, currentPage);
    double first = rt::toInt32(static_cast<double>(pageNum) * (page - 1.0));
    double end = static_cast<double>(pageNum) * page;
    auto out = rt::make<HashMap>();
    std::int32_t j = 0;
    for (double p = first; p < end && p <= length && j < pageNum; ++p, ++j) {
        rt::Value v = map->getValueByIndex(static_cast<int>(p));
        if (!rt::toBoolean(v)) break;
        out->setValueByIndex(j, v);
    }
    return out;
}

std::int32_t PagesUtil::pageCount(std::int32_t count, std::int32_t each) {
    const std::int32_t pages = count / each + (count % each ? 1 : 0);
    return pages < 1 ? 1 : pages;
}

}  // namespace game::utils
