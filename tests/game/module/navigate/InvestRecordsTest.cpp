// The investment records: one row per discovered harbour but the live boss's, the equities in
// percent, the numeric descending order, the sail link, the rows of bad data and a list of any
// length that makes only the rows in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/InvestRecordItem.h"
#include "game/module/navigate/NavigateInvestRecordsInfo.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "SailingChart.h"


namespace {

using game::module::navigate::InvestRecordItem;
using game::module::navigate::NavigateInvestRecordsInfo;
using game::vo::discover::DiscoverHarborsVO;
using game::vo::discover::DiscoverSimpleHarborVO;

// The reference is to the locator's own pointer, so each use reads the current main record. The
// tests set properties on it and then look at what the panel shows.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// The equities are counted in tenths of a percent: an invest of 125 is shown as 12.5% and 1000 as
// 100%.
struct Harbour {
    std::uint32_t id, invest, challenge;
};

// Builds a new list in the order given, with titles made from the ids (7 becomes "H7"). The order
// matters to the sorting tests, as the panel has to rearrange it or, for equal rows, keep it.
rt::Ref<DiscoverHarborsVO> harbours(const std::vector<Harbour>& list) {
    auto d = rt::make<DiscoverHarborsVO>();
    d->harbors = rt::make<rt::Array>();
    for (const auto& h : list) {
        auto vo = rt::make<DiscoverSimpleHarborVO>();
        vo->harbor_id = h.id;
        vo->title = u"H" + rt::numberToString(h.id);
        vo->invest_equity = h.invest;
        vo->challenge_equity = h.challenge;
        d->harbors->push(rt::Value(vo));
    }
    return d;
}

class InvestRecordsTest : public UiFixture {
protected:
    // The symbols, both layouts and the boss state are in place before the panel is made, so
    // whatever it reads while being built is there. The panel then goes on the top layer, where
    // the click paths of the tests look for it.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(std::string("<GameUI>") + testsupport::SCROLL_BAR_ELEMENT + "</GameUI>");
        // The scroll height of 100 over a line height of 20 gives five whole rows. The row limits
        // in the scrolling test hang on these two numbers, and the item height of 20 is checked as
        // well.
        game::common::Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><navigateOperationRecordsInfo>
            <navigateInvestRecordsInfo><scrollBar property='{"x": 300, "y": 0}'/><config scrollHeight="100"/>
            <list lineHeight="20" property='{"x": 0, "y": 0}'/>
            <investRecordItem><config width="290" height="20"/>
              <text style="gameTextField" name="harborNameText" property='{"x": 0, "width": 80, "height": 20}'/>
              <text style="gameTextField" name="investEquityText" property='{"x": 90}'/>
              <text style="gameTextField" name="challengeEquityText" property='{"x": 150}'/>
              <text style="gameTextField" name="totalText" property='{"x": 210}'/>
            </investRecordItem></navigateInvestRecordsInfo></navigateOperationRecordsInfo></Navigate>)");
        // Starts without a boss battle, so no harbour is filtered out unless a test sets one.
        game::model::BossModelLocator::getInstance()->bossBattleVO = nullptr;
        panel = rt::make<NavigateInvestRecordsInfo>();
        ui->topLayer->addChild(panel);
    }
    // Collects the list's children that are record items holding a harbour. A missing list, or one
    // taken off its parent, counts as showing no rows, and an item with other data is passed over.
    // The result is a snapshot: it must be taken again after a new list or a scroll.
    std::vector<rt::Ref<InvestRecordItem>> rows() const {
        std::vector<rt::Ref<InvestRecordItem>> out;
        const auto& list = panel->list();
        if (!list || !list->parent()) return out;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto r = rt::as<InvestRecordItem>(list->getChildAt(i)); r && r->data().as<DiscoverSimpleHarborVO>())
                out.push_back(r);
        return out;
    }
    // Follows the child order of the list, which the tests read as the order from the top row
    // down.
    std::vector<std::uint32_t> ids() const {
        std::vector<std::uint32_t> out;
        for (const auto& r : rows()) out.push_back(r->data().as<DiscoverSimpleHarborVO>()->harbor_id);
        return out;
    }
    // A second reference beside the stage's, so a test that wants the panel gone has to release
    // both.
    rt::Ref<NavigateInvestRecordsInfo> panel;
};

// Each amount is divided by ten and a zero decimal is dropped: 125 and 30 give "12.5%" and "3%".
// The total adds the raw numbers first, 125 + 30 = 155, hence "15.5%". It may pass 100%, as 1000 +
// 1 does.
TEST_F(InvestRecordsTest, EquitiesInPercent) {
    struct Case {
        std::uint32_t invest, challenge;
        const char16_t *investLine, *challengeLine, *total;
    } cases[] = {
        {0, 0, u"0%", u"0%", u"0%"},
        {5, 0, u"0.5%", u"0%", u"0.5%"},
        {125, 30, u"12.5%", u"3%", u"15.5%"},
        {1000, 1, u"100%", u"0.1%", u"100.1%"},
    };
    for (const auto& c : cases) {
        mainVO()->discoverHarborsVO(harbours({{1, c.invest, c.challenge}}));
        const auto r = rows();
        // Stops the test here if the count is wrong, since the next lines index the first row.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]->investEquityText->text(), c.investLine);
        EXPECT_EQ(r[0]->challengeEquityText->text(), c.challengeLine);
        EXPECT_EQ(r[0]->totalText->text(), c.total);
    }
}

// The invest equity decides, then the challenge equity, then the order in the list. Sorted as
// text, the first case would come out as 1, 3, 4, 2, because "9" is above "125" and "125" above
// "1000"; in the second, "2" would beat "30".
TEST_F(InvestRecordsTest, LargestHoldingsFirstAsNumbers) {
    struct Case {
        const char* name;
        std::vector<Harbour> list;
        std::vector<std::uint32_t> order;
    } cases[] = {
        {"numbers, not text", {{1, 9, 0}, {2, 10, 0}, {3, 125, 0}, {4, 1000, 0}}, {4, 3, 2, 1}},
        {"challenge breaks a tie", {{1, 50, 2}, {2, 50, 30}, {3, 60, 0}}, {3, 2, 1}},
        {"equal rows keep their order", {{5, 7, 7}, {6, 7, 7}}, {5, 6}},
    };
    for (const auto& c : cases) {
        mainVO()->discoverHarborsVO(harbours(c.list));
        EXPECT_EQ(ids(), c.order) << c.name;
    }
}

// Harbour 2 holds 20 and would stand between 3 and 1, so its absence shows as a gap in the middle
// of the order.
TEST_F(InvestRecordsTest, TheLiveBosssHarbourIsLeftOut) {
    auto battle = rt::make<game::vo::boss::BossBattleVO>();
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->harbor_id = 2;
    battle->bossVO(boss);
    game::model::BossModelLocator::getInstance()->bossBattleVO = battle;
    mainVO()->discoverHarborsVO(harbours({{1, 10, 0}, {2, 20, 0}, {3, 30, 0}}));
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{3, 1}));
    // The battle stays and just its boss goes, which covers a battle record without a boss. The
    // list is set anew afterwards, so the filter runs again.
    battle->bossVO(nullptr);
    mainVO()->discoverHarborsVO(harbours({{1, 10, 0}, {2, 20, 0}}));
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{2, 1})) << "no live boss: every harbour";
}

TEST_F(InvestRecordsTest, EmptyMissingAndBadListsShowNone) {
    auto noList = rt::make<DiscoverHarborsVO>();
    noList->harbors = nullptr;
    // Entries that are no harbours at all, a number and a string, have to be skipped rather than
    // shown as blank rows.
    auto junk = rt::make<DiscoverHarborsVO>();
    junk->harbors = rt::make<rt::Array>();
    junk->harbors->push(rt::Value(3));
    junk->harbors->push(rt::Value(u"x"));
    const std::vector<std::pair<const char*, rt::Ref<DiscoverHarborsVO>>> cases = {
        {"empty", harbours({})}, {"null list", noList}, {"none", nullptr}, {"wrong types", junk}};
    for (const auto& [name, value] : cases) {
        // One good row is shown before each bad value, so an empty result proves that the old row
        // was taken away.
        mainVO()->discoverHarborsVO(harbours({{1, 10, 0}}));
        ASSERT_EQ(rows().size(), 1u);
        mainVO()->discoverHarborsVO(value);
        EXPECT_TRUE(rows().empty()) << name;
    }
}

TEST_F(InvestRecordsTest, ARowOfOtherDataStaysEmpty) {
    auto untitled = rt::make<DiscoverSimpleHarborVO>();
    untitled->title = rt::String();
    mainVO()->discoverHarborsVO(harbours({}));
    auto withNull = harbours({{3, 5, 0}});
    withNull->harbors->push(rt::Value(untitled));
    mainVO()->discoverHarborsVO(withNull);
    EXPECT_EQ(rows().size(), 2u) << "a harbour without a title is a row";
    // This item stands outside any list and gets a record of another harbour type. Its texts stay
    // empty, yet it keeps the height of 20 from the layout.
    auto item = rt::make<InvestRecordItem>();
    item->setData(rt::Value(rt::make<game::vo::harbor::HarborSimpleVO>()));
    EXPECT_EQ(item->investEquityText->text(), u"");
    EXPECT_EQ(item->harborNameText->text(), u"");
    EXPECT_EQ(item->itemHeight(), 20);
}

// Harbour 7 with 90 is sorted above harbour 4 with 10, so child 1 of the list, counted from 0, is
// harbour 4. The click therefore also shows that a row sails to its own harbour and not to the one
// at that place in the unsorted list.
TEST_F(InvestRecordsTest, TheNameSailsToItsHarbour) {
    auto chart = rt::make<testsupport::SailingChart>();
    ui->navigate = chart;
    mainVO()->discoverHarborsVO(harbours({{4, 10, 0}, {7, 90, 0}}));
    EXPECT_EQ(rows()[0]->harborNameText->htmlText(), u"<a href='event:#'>H7</a>");
    input().clickOn(u"topLayer.navigateInvestRecordsInfo.scrollBar.list.1.harborNameText");
    EXPECT_EQ(chart->sailed, (std::vector<std::uint32_t>{4}));
    ui->navigate = nullptr;
}

// However many harbours the list holds, the rows made are those of the 100-pixel view (five rows
// of 20) and one more; the bar brings the rest, whose name still sails.
TEST_F(InvestRecordsTest, OnlyTheRowsInViewAreMadeAndTheBarBringsTheRest) {
    auto chart = rt::make<testsupport::SailingChart>();
    ui->navigate = chart;
    struct Case {
        std::uint32_t harbours;
        bool scrolls;
    };
    for (const Case& c : {Case{3, false}, Case{100000, true}}) {
        SCOPED_TRACE(c.harbours);
        std::vector<Harbour> list;
        // With 3 harbours the equities are 2, 1 and 0, so the id of a harbour is also its row
        // number, and the checks below can read ids as positions.
        for (std::uint32_t i = 1; i <= c.harbours; ++i) list.push_back({i, c.harbours - i, 0});  // in order
        mainVO()->discoverHarborsVO(harbours(list));
        EXPECT_EQ(rows().size(), std::min<std::size_t>(c.harbours, 7));
        // Three rows take 60 of the 100 pixels and need no bar; 100000 rows do.
        ASSERT_EQ(panel->scrollBar->scrollBar->visible(), c.scrolls);
        if (c.scrolls) {
            input().clickOn(*panel->scrollBar->down());
            EXPECT_EQ(ids().front(), 2u) << "a line down: the window from the second row";
            panel->scrollBar->setMaxY();
        }
        // Read after the scrolling, because the rows made at the top are no longer those in view.
        const auto shown = rows();
        ASSERT_FALSE(shown.empty());
        EXPECT_LE(shown.size(), 7u);
        EXPECT_EQ(ids().back(), c.harbours) << "the last row made at the end";
        // Both cases share one chart, so the harbour recorded by the first would spoil the
        // comparison of the second.
        chart->sailed.clear();
        input().clickOn(*shown.back()->harborNameText);
        EXPECT_EQ(chart->sailed, (std::vector<std::uint32_t>{c.harbours}));
    }
    ui->navigate = nullptr;
}

// There is no check at the end: the test passes if setting a list after the panel's last reference
// is gone does not reach the dead panel.
TEST_F(InvestRecordsTest, DroppedWhileBound) {
    mainVO()->discoverHarborsVO(harbours({{1, 10, 0}}));
    ui->topLayer->removeChild(panel);
    panel = nullptr;
    mainVO()->discoverHarborsVO(harbours({{1, 10, 0}, {2, 5, 0}}));
}

}  // namespace
