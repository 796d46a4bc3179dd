#pragma once
// The classes of one category (or of all, under "All"), paged, keyed by category. Filing a
// class recounts the found and all miracles of the filed classes.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/PageData.h"

namespace game::vo::information::finding {

class FindingClassVO;

class FindingCatalogVO : public PageData, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FindingCatalogVO, PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 8;  // classes a page when pageNum is computed

    FindingCatalogVO();

    // The category title: empty in the per-category catalogues, "All" in the all-classes one.
    rt::String category = u"";

    std::int32_t total() const { return _total; }
    void total(std::int32_t value) { _total = value; }
    std::uint32_t currentFindding() const { return _currentFindding; }
    std::uint32_t totalFindding() const { return _totalFindding; }
    void totalFindding(std::uint32_t value) { _totalFindding = value; }

    // Files a class: dataList gains it, total and pageNum follow, the counts are recounted.
    void addFindClass(const rt::Ref<FindingClassVO>& value);

    rt::Value hashMapKey() const override;

private:
    std::int32_t _total = 0;
    std::uint32_t _currentFindding = 0;
    std::uint32_t _totalFindding = 0;
};

}  // namespace game::vo::information::finding
