/*
 * Parses a server reply into one page of reports, whose rows ReportSimpleVO builds, and derives
 * the page count from the total. The filter, the archive limit and the current report are not read
 * from the reply. A caller that swaps in a new page has to carry over those it wants to keep.
 */
#include "game/vo/information/report/ReportsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/information/report/ReportSimpleVO.h"

namespace game::vo::information::report {

RT_DEFINE_CLASS(ReportsVO, "game.vo.information.report.ReportsVO") {
    c.var(u"max_archives", &ReportsVO::max_archives)
        .hiddenVar(u"_total", &ReportsVO::_total)
        .accessor(u"total", static_cast<std::int32_t (ReportsVO::*)() const>(&ReportsVO::total),
                  static_cast<void (ReportsVO::*)(std::int32_t)>(&ReportsVO::total))
        GAME_REGISTER_BINDABLE(currentReport)
        .hiddenVar(u"_filter", &ReportsVO::_filter)
        .accessor(u"filter", static_cast<rt::String (ReportsVO::*)() const>(&ReportsVO::filter),
                  static_cast<void (ReportsVO::*)(const rt::String&)>(&ReportsVO::filter))
        .constructible();
}

ReportsVO::ReportsVO() = default;

// Keeps pageNum tied to the total, so change the total here and not through _total. At 4 a page, a
// total of 4 gives 1 page, 5 gives 2 and 0 gives none.
void ReportsVO::total(std::int32_t value) {
    _total = value;
    pageNum(guild::pagerows::pageCount(_total, PAGE_NUM));
}

// The report must have its mail_id by now, as the map keys it by that.
void ReportsVO::addReport(const rt::Ref<ReportSimpleVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<ReportsVO> ReportsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ReportsVO>(object);
    auto page = rt::make<ReportsVO>();
    page->total(guild::pagerows::figure(object, u"total"));
    page->currentPage(guild::pagerows::figure(object, u"current_page"));
    // A list value that is not a list is logged and adds nothing; entries that are not objects are left out.
    if (auto list = VOUtil::listMember(object, u"reports", u"ReportsVO"))
        for (const rt::Value& entry : list->items())
            if (entry.as<rt::DynObject>()) page->addReport(ReportSimpleVO::getInstanceByObject(entry));
    return page;
}

}  // namespace game::vo::information::report
