#pragma once
// One server page of reports, 4 a page, with the archive's limit and the filter in force.
// total sets pageNum to ceil(total / PAGE_NUM); a page without entries leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::information::report {

class ReportSimpleVO;

class ReportsVO : public game::vo::PageData {
    RT_CLASS(ReportsVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 4;

    ReportsVO();

    std::uint32_t max_archives = 0;
    std::int32_t total() const { return _total; }
    void total(std::int32_t value);
    GAME_BINDABLE(rt::Ref<ReportSimpleVO>, currentReport);
    // The filter in force (setting it notifies nobody).
    rt::String filter() const { return _filter; }
    void filter(const rt::String& value) { _filter = value; }

    // Appends one report; the first creates dataList.
    void addReport(const rt::Ref<ReportSimpleVO>& value);

    // A page parsed from a whole reply: "total", "current_page" and the "reports" entries.
    static rt::Ref<ReportsVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
    rt::String _filter = rt::String::empty();
};

}  // namespace game::vo::information::report
