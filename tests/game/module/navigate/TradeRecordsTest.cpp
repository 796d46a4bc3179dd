// The trade records: the list per change (valid or all routes), the kept scroll, the cool-down
// line, the new-route scroll, the guide point, the row's texts and its sail, delete and
// automatic trade actions, and the panel dropped while bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Stage.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/components/Alert.h"
#include "game/components/CheckBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/events/navigate/NavigateDeleteHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/navigate/ExchangeRecordItem.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "game/module/WindowFixture.h"
#include "SailingChart.h"
#include "support/FeedbackLog.h"

namespace traderecordstest {

// The static data as the rows read it: the harbour table by name.
class Tables : public game::common::interfaces::IStaticData {
    RT_CLASS(Tables, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> harborsStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Registers the table under its property name; the rows find it by that name, and the C++ member
// alone would not be visible to such a lookup.
RT_DEFINE_CLASS(Tables, "traderecordstest.Tables") { c.var(u"harborsStaticData", &Tables::harborsStaticData); }

}  // namespace traderecordstest

namespace {

using game::common::Constants;
using game::module::navigate::ExchangeRecordItem;
using game::module::navigate::NavigateExchangeRecordsInfo;
using game::vo::discover::TradeSimpleVO;
using game::vo::discover::TradesVO;
using game::vo::main::CoolDownSimpleVO;

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// Builds the routes from JSON text through TradesVO's own conversion, so the tests can also feed
// it an empty list or an object that is no list.
rt::Ref<TradesVO> routes(const std::string& json) {
    return TradesVO::getInstanceByObject(rt::JSON::parse(rt::String::fromUtf8(json)));
}
// n routes i -> i + 1 with profit 10 * i.
rt::Ref<TradesVO> many(int n) {
    // many(2) gives routes 1 to 2 with profit 10 and 2 to 3 with profit 20; n of 0 gives the empty
    // list.
    std::string s = "[";
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? "," : "") + std::string("{\"purchase_harbor_id\":") + std::to_string(i) +
             ",\"sell_harbor_id\":" + std::to_string(i + 1) + ",\"profit\":" + std::to_string(10 * i) + "}";
    return routes(s + "]");
}

// Puts the records panel in the top layer and feeds it from two sides: routes through the main
// record, which the panel follows on assignment, and cool-down news through the MAIN dispatcher.
// What the rows ask for comes back as texts in sent, by way of a listener on the navigate
// dispatcher.
class TradeRecordsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        // The skins and layouts have to be in place before the panel is made at the end of SetUp,
        // because it builds its controls from them.
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        defineSymbols(R"([{"name": "test.CoinsIcon", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
                          {"name": "test.DeleteBtn", "kind": "SimpleButton", "bounds": [0, 0, 18, 18]}])");
        // style2 is red and style3 green; the cool-down line picks one of them by name.
        Constants::UIC_GAME_UI() = rt::XML::parseUtf8(std::string("<GameUI>") + testsupport::SCROLL_BAR_ELEMENT +
                                                      R"(<cdList><normal style2='{"color": 16711680}' style3='{"color": 65280}'/></cdList></GameUI>)");
        // A 40 pixel view over 20 pixel lines shows two rows, so three or more routes need
        // scrolling.
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><navigateOperationRecordsInfo>
            <navigateExchangeRecordsInfo><scrollBar property='{"x": 300, "y": 0}'/><checkBox property='{"x": 0, "y": 110}'/>
            <config scrollHeight="40"/><list lineHeight="20" property='{"x": 0, "y": 0}'/>
            <text style="gameTextField" name="exchangeTokenCdText" property='{"x": 100, "y": 110}'/>
            <exchangeRecordItem><config width="290" height="20"/>
              <text style="gameTextField" name="purchaseHarborText" property='{"x": 0, "width": 55, "height": 20}'/>
              <text style="gameTextField" name="sellHarborText" property='{"x": 60, "width": 55, "height": 20}'/>
              <text style="gameTextField" name="commoditiesText" property='{"x": 120, "width": 75, "height": 20}'/>
              <text style="gameTextField" name="profitText" property='{"x": 200, "width": 40, "height": 20}'/>
              <displayObject view="test.CoinsIcon" name="coinImg" property='{"x": 246, "y": 2}'/>
              <displayObject view="test.DeleteBtn" name="deleteBtn" property='{"x": 266, "y": 1}'/>
            </exchangeRecordItem></navigateExchangeRecordsInfo></navigateOperationRecordsInfo></Navigate>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200128", "Valid only"}, {"1500125", "Trade cool-down: "}, {"200129", "{0} not discovered"},
                 {"200133", "Delete?"}, {"200100", "Set sail"}, {"1500100", "Trade"}})
            setText(id, text);
        game::model::MainModelLocator::getInstance()->coolDown = rt::make<game::vo::main::CoolDownVO>();
        game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 0;
        // These are static and outlive a test; a new route left waiting by one would make the next
        // panel scroll and clear its box.
        NavigateExchangeRecordsInfo::isShowNewRecord() = false;
        NavigateExchangeRecordsInfo::purchase_harbor_id() = 0;
        NavigateExchangeRecordsInfo::sell_harbor_id() = 0;
        auto& d = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_NAVIGATE);
        for (const char16_t* type : {game::events::navigate::NavigateAutoTradeEvent::EVENT_ID,
                                     game::events::navigate::NavigateDeleteHistoryEvent::EVENT_ID})
            channels.add(d, type, this, type, [this](rt::Event& e) {
                // Gives texts such as "auto 1>2 cd token", each suffix present only when the
                // event's flag is set.
                if (auto a = dynamic_cast<game::events::navigate::NavigateAutoTradeEvent*>(&e))
                    sent.push_back("auto " + std::to_string(a->purchase_harbor_id) + ">" +
                                   std::to_string(a->sell_harbor_id) + (a->auto_cd ? " cd" : "") +
                                   (a->auto_token ? " token" : ""));
                if (auto r = dynamic_cast<game::events::navigate::NavigateDeleteHistoryEvent*>(&e))
                    sent.push_back("delete " + std::to_string(r->purchase_harbor_id) + ">" +
                                   std::to_string(r->sell_harbor_id));
            });
        panel = rt::make<NavigateExchangeRecordsInfo>();
        ui->topLayer->addChild(panel);
    }
    void TearDown() override {
        // The listener holds this fixture and the panel hangs in the window's layers, so both are
        // let go before the base fixture's own TearDown.
        channels.clear();
        panel = nullptr;
        WindowFixture::TearDown();
    }
    std::vector<rt::Ref<ExchangeRecordItem>> rows() const {
        std::vector<rt::Ref<ExchangeRecordItem>> out;
        const auto& list = panel->list();
        // A list taken off its parent counts as having no rows, even if it still has children.
        if (!list || !list->parent()) return out;
        // Children without a trade record are passed over, so the size is the number of routes
        // shown and the order that of the display.
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto r = rt::as<ExchangeRecordItem>(list->getChildAt(i)); r && r->data().as<TradeSimpleVO>())
                out.push_back(r);
        return out;
    }
    std::vector<std::uint32_t> purchases() const {
        std::vector<std::uint32_t> out;
        for (const auto& r : rows()) out.push_back(r->data().as<TradeSimpleVO>()->purchase_harbor_id);
        return out;
    }
    void setAll(const rt::Ref<TradesVO>& all, const rt::Ref<TradesVO>& valid) {
        mainVO()->tradesVO(all);
        mainVO()->validTradesVO(valid);
    }
    static void cdUpdate(int seconds) {
        auto e = rt::make<game::mvc::control::MvcEvent>(u"exchangeCDUpdate");
        e->data = rt::Value(seconds);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, e);
    }
    rt::Ref<NavigateExchangeRecordsInfo> panel;
    rt::Connections channels;
    std::vector<std::string> sent;
};

TEST_F(TradeRecordsTest, TheBoxPicksValidOrAllRoutes) {
    setAll(many(4), many(2));
    EXPECT_EQ(purchases(), (std::vector<std::uint32_t>{1, 2, 3, 4})) << "the box starts cleared";
    input().clickOn(u"topLayer.navigateExchangeRecordsInfo.checkBox");
    EXPECT_TRUE(panel->checkBox->selected());
    EXPECT_EQ(purchases(), (std::vector<std::uint32_t>{1, 2}));
    // Sets the box and does not toggle it: with no new route waiting a ticked box stays ticked.
    panel->setCheckBox();
    EXPECT_TRUE(panel->checkBox->selected());
    EXPECT_EQ(purchases(), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(TradeRecordsTest, EmptyOrMissingRoutesClearTheListAndHideTheBar) {
    auto noList = rt::make<TradesVO>();
    noList->trades = nullptr;
    const std::vector<std::pair<const char*, rt::Ref<TradesVO>>> cases = {
        {"empty", routes("[]")}, {"no list", noList}, {"not a list", routes(R"({"purchase_harbor_id": 3})")}};
    for (const auto& [name, value] : cases) {
        // Six rows of 20 pixels exceed the 40 pixel view, so the bar is visible first and hiding
        // it is a real change.
        setAll(many(6), many(6));
        ASSERT_EQ(rows().size(), 6u);
        ASSERT_TRUE(panel->scrollBar->scrollBar->visible());
        // Both lists get the value, so the outcome does not hang on the box.
        mainVO()->tradesVO(value);
        mainVO()->validTradesVO(value);
        EXPECT_TRUE(rows().empty()) << name;
        EXPECT_FALSE(panel->scrollBar->scrollBar->visible()) << name;
    }
    setAll(many(3), many(3));
    // Just the valid routes go to null; the rows disappear although the full list still holds
    // three and this test has not ticked the box.
    mainVO()->validTradesVO(nullptr);
    EXPECT_TRUE(rows().empty()) << "no value at all";
}

TEST_F(TradeRecordsTest, ARefreshKeepsTheScrollPosition) {
    setAll(many(10), many(10));
    // Ten rows make 200 pixels over a view of 40, so the list can move up by 160 and -60 lies well
    // inside.
    panel->scrollBar->setSpriteInitY(-60);
    const double y = panel->list()->y();
    ASSERT_LT(y, 0);
    // New objects with the same content, so the panel is given a change to follow; the position
    // must come out exactly as before.
    setAll(many(10), many(10));
    EXPECT_EQ(panel->list()->y(), y);
}

TEST_F(TradeRecordsTest, TheCoolDownLine) {
    auto exchange = rt::make<CoolDownSimpleVO>();
    // The limit for the style: at 300 and above the line takes style3, below it style2, so 299 is
    // the first value to change.
    exchange->bound_time = 300;
    game::model::MainModelLocator::getInstance()->coolDown->exchange(exchange);
    struct Case {
        int left;
        const char16_t* style;
        bool empty;
    } cases[] = {{0, u"", true}, {-5, u"", true}, {300, u"style3", false}, {299, u"style2", false}, {301, u"style3", false}};
    // Zero and below clear the text and the style, while leftTime keeps the raw value, -5
    // included.
    for (const auto& c : cases) {
        cdUpdate(c.left);
        EXPECT_EQ(panel->leftTime, c.left);
        EXPECT_EQ(panel->cdStyle(), c.style) << c.left;
        EXPECT_EQ(panel->exchangeTokenCdText->text().isEmpty(), c.empty) << c.left;
        if (!c.empty) { EXPECT_TRUE(panel->exchangeTokenCdText->text().startsWith(u"Trade cool-down: ")); }
    }
}

TEST_F(TradeRecordsTest, TheNewRouteScroll) {
    setAll(many(10), many(2));
    // No new route is waiting, so this ticks the box and leaves the two valid routes.
    panel->setCheckBox();
    ASSERT_EQ(rows().size(), 2u);
    // Runs only if both harbour ids are set. A route missing from the list, such as 40 to 41,
    // still counts as handled: the flag and ids are reset and all routes are listed.
    struct Case {
        std::uint32_t p, s;
        bool runs;
    } cases[] = {{0, 9, false}, {8, 0, false}, {8, 9, true}, {40, 41, true}};
    for (const auto& c : cases) {
        NavigateExchangeRecordsInfo::isShowNewRecord() = true;
        NavigateExchangeRecordsInfo::purchase_harbor_id() = c.p;
        NavigateExchangeRecordsInfo::sell_harbor_id() = c.s;
        panel->setVisible(true);
        EXPECT_EQ(NavigateExchangeRecordsInfo::isShowNewRecord(), !c.runs) << c.p << ">" << c.s;
        EXPECT_EQ(NavigateExchangeRecordsInfo::purchase_harbor_id(), c.runs ? 0u : c.p);
        EXPECT_EQ(NavigateExchangeRecordsInfo::sell_harbor_id(), c.runs ? 0u : c.s);
        if (c.runs) {
            EXPECT_FALSE(panel->checkBox->selected());
            EXPECT_EQ(rows().size(), 10u) << "all routes";
        }
    }
    // Row 8 (y 140, about 20 high) ends at the bottom of the 40-pixel view.
    NavigateExchangeRecordsInfo::isShowNewRecord() = true;
    NavigateExchangeRecordsInfo::purchase_harbor_id() = 8;
    NavigateExchangeRecordsInfo::sell_harbor_id() = 9;
    panel->setVisible(true);
    // Row 8 starts at 7 times 20, which is 140, and ends at 160; moving that to the view's bottom
    // at 40 gives -120. The tolerance of 1 allows for a row that is not exactly 20 high.
    EXPECT_NEAR(panel->list()->y(), 40 - 140 - 20, 1);

    // A new route waiting: the box cleared and all routes listed.
    NavigateExchangeRecordsInfo::isShowNewRecord() = true;
    NavigateExchangeRecordsInfo::purchase_harbor_id() = 3;
    NavigateExchangeRecordsInfo::sell_harbor_id() = 4;
    // A waiting route turns the outcome round: the call that ticked the box at the start of this
    // test now leaves it cleared, so the route is listed even if it is not a valid one.
    panel->setCheckBox();
    EXPECT_FALSE(panel->checkBox->selected());
    EXPECT_EQ(rows().size(), 10u);
    EXPECT_FALSE(NavigateExchangeRecordsInfo::isShowNewRecord());
}

TEST_F(TradeRecordsTest, TheGuidePoint) {
    // No routes have been assigned yet, so there is no list to take a point from; a list without
    // rows gives null as well.
    EXPECT_FALSE(panel->getFirtstCoinPoint()) << "no list";
    setAll(routes("[]"), routes("[]"));
    EXPECT_FALSE(panel->getFirtstCoinPoint()) << "no row";
    setAll(many(2), many(2));
    ASSERT_TRUE(panel->getFirtstCoinPoint());
}

TEST_F(TradeRecordsTest, TheRowTexts) {
    struct Case {
        const char* record;
        // Each title is followed by a space, the last one too, hence "Salt Silk ". An entry that
        // is no object is skipped, goods given as a plain string leave the text empty, and a
        // profit that is no number gives 0.
        const char16_t *goods, *profit;
    } cases[] = {
        {R"({"purchase_harbor_id": 1, "sell_harbor_id": 2, "profit": 120})", u"", u"120"},
        {R"({"profit": -35, "commodities": [{"title": "Salt"}, {"title": "Silk"}]})", u"Salt Silk ", u"-35"},
        {R"({"commodities": "salt", "profit": "x"})", u"", u"0"},
        {R"({"commodities": [3, {"title": "Tea"}]})", u"Tea ", u"0"},
        // The goods as a server writes a list: keyed by index (in order, reversed, with gaps), {}.
        {R"({"commodities": {"0": {"title": "Salt"}, "1": {"title": "Silk"}}})", u"Salt Silk ", u"0"},
        {R"({"commodities": {"1": {"title": "Silk"}, "0": {"title": "Salt"}}})", u"Salt Silk ", u"0"},
        {R"({"commodities": {"0": {"title": "Salt"}, "6": {"title": "Tea"}, "3": {"title": "Silk"}}})", u"Salt Silk Tea ", u"0"},
        {R"({"commodities": {}})", u"", u"0"},
        {R"({"commodities": []})", u"", u"0"},
    };
    for (const auto& c : cases) {
        auto item = rt::make<ExchangeRecordItem>();
        item->setData(rt::Value(TradeSimpleVO::getInstanceByObject(rt::JSON::parse(rt::String::fromUtf8(c.record)))));
        EXPECT_EQ(item->commoditiesText->text(), c.goods) << c.record;
        EXPECT_EQ(item->profitText->text(), c.profit) << c.record;
    }
    auto other = rt::make<ExchangeRecordItem>();
    // The row takes trade records; another type is ignored and the profit stays empty, not "0".
    other->setData(rt::Value(rt::make<game::vo::discover::DiscoverSimpleHarborVO>()));
    EXPECT_EQ(other->profitText->text(), u"") << "other data leaves the row empty";
}

TEST_F(TradeRecordsTest, SailingFromARow) {
    auto chart = rt::make<testsupport::SailingChart>();
    // The row's sail link ends in the window's chart, so the recording one is put there.
    ui->navigate = chart;
    auto known = rt::make<game::vo::discover::DiscoverHarborsVO>();
    known->harbors = rt::make<rt::Array>();
    auto lisbon = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
    lisbon->harbor_id = 1;
    known->harbors->push(rt::Value(lisbon));
    mainVO()->discoverHarborsVO(known);
    // The static harbour table names both ends of the route; only Lisbon is discovered.
    auto tables = rt::make<traderecordstest::Tables>();
    // Seville's title holds angle brackets to show that it is escaped in the link but plain in the
    // message.
    for (const auto& [id, title] : {std::pair{1u, u"Lisbon"}, {2u, u"Seville <2>"}}) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->title = title;
        tables->harborsStaticData->add(rt::Value(h));
    }
    // Set before the routes, as the rows take their titles from it when they are filled.
    game::common::Common::staticData() = tables;
    testsupport::FeedbackLog feedback;
    setAll(many(1), many(1));
    const auto row = rows().at(0);
    EXPECT_EQ(row->purchaseHarborText->htmlText(), u"<a href='event:#'>Lisbon</a>") << "a link with the harbour's title";
    EXPECT_EQ(row->sellHarborText->htmlText(), u"<a href='event:#'>Seville &lt;2&gt;</a>") << "the title as text, not markup";
    input().clickOn(u"topLayer.navigateExchangeRecordsInfo.scrollBar.list.0.purchaseHarborText");
    EXPECT_TRUE(feedback.lines.empty());
    input().clickOn(u"topLayer.navigateExchangeRecordsInfo.scrollBar.list.0.sellHarborText");
    // The list still holds one entry: the refused harbour does not reach the chart, not even as 0.
    EXPECT_EQ(chart->sailed, (std::vector<std::uint32_t>{1})) << "harbour 2 is not discovered";
    ASSERT_EQ(feedback.lines.size(), 1u);
    EXPECT_NE(feedback.lines[0].find("Seville <2> not discovered"), std::string::npos) << feedback.lines[0];
    ui->navigate = nullptr;
}

TEST_F(TradeRecordsTest, DeletingAfterTheConfirmation) {
    loadContentStyles();
    setAll(many(2), many(2));
    auto alert = [&]() -> rt::Ref<game::components::Alert> {
        // Searched from the top down, so the prompt opened last is found.
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    };
    // Of these answers only OK deletes; cancel and a close without any detail send nothing.
    for (const auto& [detail, sends] : {std::pair{rt::Value(game::components::Alert::CANCEL()), false},
                                        {rt::null, false}, {rt::Value(game::components::Alert::OK()), true}}) {
        sent.clear();
        input().clickOn(u"topLayer.navigateExchangeRecordsInfo.scrollBar.list.1.deleteBtn");
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_TRUE(sent.empty()) << "only asked";
        // Hands the answer straight to the handler; no button of the prompt is pressed, so clear()
        // below has to take it down.
        game::events::core::CloseEvent close(u"close", detail);
        a->closeHandler(close);
        EXPECT_EQ(sent, sends ? std::vector<std::string>{"delete 2>3"} : std::vector<std::string>{});
        a->clear();
        advance(1000);  // the prompt and its veil are gone before the next tap
        EXPECT_FALSE(alert());
    }
}

TEST_F(TradeRecordsTest, TheAutomaticTradeGoesOnlyWhenBothChecksLetIt) {
    setAll(many(1), many(1));
    const auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> sent;
    } cases[] = {
        {"no cool-downs yet", [] {}, {"auto 1>2"}},
        {"the sailing cool-down blocks",
         [&] {
             auto blocked = rt::make<CoolDownSimpleVO>();
             // 100 left against a bound of 50 blocks the sailing check.
             blocked->bound_time = 50;
             cd->navigate(blocked);
             game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 100;
         },
         {}},
        {"a sailing cool-down without a queue",
         [&] {
             auto none = rt::make<CoolDownSimpleVO>();
             // An empty queue list blocks too, though no time is left.
             none->queues = rt::make<rt::Array>();
             cd->navigate(none);
         },
         {}},
        {"a trade cool-down without a queue",
         [&] {
             auto none = rt::make<CoolDownSimpleVO>();
             none->queues = rt::make<rt::Array>();
             cd->exchange(none);
         },
         {}},
        {"trade tokens exhausted",
         [&] {
             auto exhausted = rt::make<CoolDownSimpleVO>();
             exhausted->token_total = 5;
             exhausted->token_price = 2;
             cd->exchange(exhausted);
         },
         {}},
    };
    for (const auto& c : cases) {
        sent.clear();
        // Cleared for each row, so a block arranged by one does not hold for the next and the
        // check has to create the missing sailing record.
        cd->navigate(nullptr);
        cd->exchange(nullptr);
        game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 0;
        c.arrange();
        input().clickOn(u"topLayer.navigateExchangeRecordsInfo.scrollBar.list.0.coinImg");
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_TRUE(cd->navigate()) << "a missing record is put in place";
        // The clearing offer of a blocking cool-down: the player closes it before the next tap.
        if (const auto offer = game::module::gameUI::BuyCDPanel::existing(); offer && offer->stage()) {
            // The offer panel can exist off the stage from an earlier row, so it is closed only
            // when it is really showing; left open, it could get in the way of the next row's
            // click.
            const auto close = offer->getChildByName(u"closeBtn");
            ASSERT_TRUE(close);
            input().clickOn(*close);
            advance(1000);
            EXPECT_FALSE(offer->stage()) << c.name;
        }
    }
}

TEST_F(TradeRecordsTest, DroppedWhileBoundAndListening) {
    setAll(many(2), many(2));
    // The layer and the panel member hold the references known here; with both gone the panel is
    // released while its bindings and its cool-down listener were active.
    ui->topLayer->removeChild(panel);
    panel = nullptr;
    // Nothing is expected of the result: the test passes if these changes do not reach into the
    // released panel.
    setAll(many(3), many(3));
    cdUpdate(20);
}

}  // namespace
