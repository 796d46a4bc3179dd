/*
 * Turns the main record's discovered harbours into a sorted, scrolled column of rows. The
 * constructor places the skin and the scroll bar and then binds to discoverHarborsVO; a change of
 * that field runs onDiscoverHarborsUpdate, which takes the old list down, filters and sorts the
 * harbours, and builds a new map and list. The scroll bar outlives the lists: each rebuild hands
 * it the new list, and its scroll events move that list's first row through onScroll.
 */
#include "game/module/navigate/NavigateInvestRecordsInfo.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/InvestRecordItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Weakly.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(NavigateInvestRecordsInfo, "game.module.navigate.NavigateInvestRecordsInfo") {
    c.var(u"bg", &NavigateInvestRecordsInfo::bg).constructible();
}

namespace {
ui::Layout layout() {
    return ui::Layout::of(common::Constants::UIC_NAVIGATE(), u"navigateOperationRecordsInfo/navigateInvestRecordsInfo");
}
}  // namespace

NavigateInvestRecordsInfo::NavigateInvestRecordsInfo() {
    setName(u"navigateInvestRecordsInfo");
    const auto l = layout();
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    // Without its skin the panel lists its rows unscrolled (logged once).
    scrollBar = l.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    // The clamp to 0 matters because of the unsigned cast: a lineHeight of -1 would otherwise
    // become 4294967295.
    scrollBar->setHeight(l.entry(u"config").integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(std::max(0, l.entry(u"list").integer(u"lineHeight"))));
    _listeners.on(*scrollBar, rt::Event::SCROLL, this, &NavigateInvestRecordsInfo::onScroll);
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Bound after the bar is made, because the handler uses scrollBar without a check.
    _bindings.setter(main, u"discoverHarborsVO", this, &NavigateInvestRecordsInfo::onDiscoverHarborsUpdate);
}

void NavigateInvestRecordsInfo::onDiscoverHarborsUpdate(const rt::Value& value) {
    // The old list leaves the display before the early return below, so an empty or missing value
    // shows no rows.
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    const auto harbors = value.as<vo::discover::DiscoverHarborsVO>();
    if (!harbors || !harbors->harbors || harbors->harbors->length() == 0) return;
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    // One row per harbour, its first (as the chart's markers).
    std::vector<rt::Ref<vo::discover::DiscoverSimpleHarborVO>> rows;
    std::unordered_set<std::uint32_t> listed;
    for (const rt::Value& v : harbors->harbors->items()) {
        const auto h = v.as<vo::discover::DiscoverSimpleHarborVO>();
        // insert().second is false for an id already listed, so a later duplicate is dropped. With
        // the boss at harbour 7, the ids 4, 7, 4 give one row, the first 4.
        if (!h || (boss && h->harbor_id == boss->harbor_id) || !listed.insert(h->harbor_id).second) continue;
        rows.push_back(h);
    }
    // Numbers, descending: the largest holdings first (9 below 10, 125 below 1000).
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // Rows of (invested, challenge) equity (500, 20), (500, 90), (800, 0) come out as (800,
        // 0), (500, 90), (500, 20). Rows equal in both keep the order of the harbour list, as the
        // sort is stable.
        if (a->invest_equity != b->invest_equity) return a->invest_equity > b->invest_equity;
        return a->challenge_equity > b->challenge_equity;
    });
    // A new map at each rebuild, so no harbour of the former list lingers in it.
    _hashMap = rt::make<utils::HashMap>();
    for (const auto& h : rows) _hashMap->add(rt::Value(h));
    const auto l = layout();
    _list = l.place(rt::make<components::velmarComponents::List>(static_cast<std::int32_t>(rows.size()), 1,
                                                                  &InvestRecordItem::staticClassInfo(), 0, 0, u"", false),
                    u"list", *this, u"list");
    // The rows the view shows are built, however many harbours the list holds (without the bar's
    // skin those rows show, unscrolled, and no more).
    _list->setViewHeight(l.entry(u"config").integer(u"scrollHeight"));
    _list->setData(_hashMap);
    scrollBar->source(_list, rt::toInt32(_list->wholeHeight()));
}

void NavigateInvestRecordsInfo::onScroll(rt::Event&) {
    // Turns the bar's offset into a row index: with a pitch of 20, an offset of 60 passes 3. The
    // test covers a scroll before the first list exists and keeps a pitch of 0 out of the
    // division.
    if (_list && _list->rowPitch() > 0) _list->setFirstRow(scrollBar->scrolled() / _list->rowPitch());
}

}  // namespace game::module::navigate
