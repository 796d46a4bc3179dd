/*
 * Parses one ranking page and keeps its page count in step with its total. The total goes through
 * its setter, which also derives pageNum; the current page, search text, thresholds and rows
 * follow, and addRank makes the row map when the first row arrives.
 */
#include "game/vo/rank/RoleRankVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/rank/RoleBottomVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::rank {

RT_DEFINE_CLASS(RoleRankVO, "game.vo.rank.RoleRankVO") {
    c GAME_REGISTER_BINDABLE(total)
        .var(u"search", &RoleRankVO::search)
        .var(u"bottom", &RoleRankVO::bottom)
        .constructible();
}

RoleRankVO::RoleRankVO() = default;

// The page count follows each assignment by an integer division rounded up: 16 gives (16 + 7) / 8
// = 2 pages, 17 gives 24 / 8 = 3.
void RoleRankVO::total(std::int32_t value) {
    valueChanged(u"total", u"_total", _total, value);
    // ceil(total / PAGE_NUM); no pages for a total of 0 or below.
    pageNum(value <= 0 ? 0 : (value + static_cast<std::int32_t>(PAGE_NUM) - 1) / static_cast<std::int32_t>(PAGE_NUM));
}

void RoleRankVO::addRank(const rt::Ref<RoleRankSimpleVO>& value) {
    if (!value) return;
    if (!dataList()) dataList(rt::make<utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<RoleRankVO> RoleRankVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<RoleRankVO>(object);
    auto page = rt::make<RoleRankVO>();
    const auto o = object.as<rt::DynObject>();
    // A source that is no plain object gives a page with its starting values and no rows.
    if (!o) return page;
    page->total(rt::toInt32(o->get(u"total")));
    page->currentPage(rt::toInt32(o->get(u"page")));
    page->search = o->hasOwn(u"search") ? rt::toString(o->get(u"search")) : rt::String::empty();
    page->bottom = RoleBottomVO::getInstanceByObject(o->get(u"bottom"));
    if (const auto ranks = o->get(u"ranks").as<rt::Array>())
        for (std::size_t i = 0; i < ranks->length(); ++i) page->addRank(RoleRankSimpleVO::getInstanceByObject(ranks->get(i)));
    return page;
}

}  // namespace game::vo::rank
