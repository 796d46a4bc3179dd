#pragma once
// One page of an ordered map for the paged lists of the feature windows.
#include <cstdint>

#include "rt/Object.h"

namespace game::utils {

class HashMap;
class IHashMap;

class PagesUtil {
public:
    // Page currentPage (from 1; past the last page: the last page) of pageNum values: the
    // values at pageNum*(page-1) … up to the end of the page or of the map, at positions 0, 1, …
    // of a new map (filled by position only). The page ends early at a null or false value;
    // page 0 or below, a zero page size or an empty map give an empty map. A null map is the
    // null-reference error.
    static rt::Ref<HashMap> getCurrentPageData(const rt::Ref<IHashMap>& map, std::int32_t pageNum,
                                               std::int32_t currentPage);
    // The pages count values fill at each a page: at least one (an empty list shows page 1).
    static std::int32_t pageCount(std::int32_t count, std::int32_t each);
};

}  // namespace game::utils
