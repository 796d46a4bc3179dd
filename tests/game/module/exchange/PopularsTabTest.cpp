// The popular goods tab: the view a showing picks and its request, the goods boxes' places and
// the activity's cap on what the box offers, the tokens and the purchase cool-down, the purchase
// request, and the carrier count-down toward 21:00.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "../navigate/SailingChart.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/net/ResultManager.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/ui/Page1.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/OpenerRecorder.h"

using game::module::exchange::PopularsTab;

namespace {

// Drives a PopularsTab through the shared models and checks what it shows, which events it sends
// and which dialogs or links it opens. A test sets the running activities with games(), calls
// startup() to choose the view, then feeds trade information with info() and cool-down records
// with popularRecord(); the tab redraws on each of these. Requests and purchases land in the sent
// list as strings, in the order they were dispatched. The models, dialogs and recorded calls
// outlive a single showing, so loops over cases clear or replace them before they check anything.
class PopularsTabTest : public BuyPanelFixture {
protected:
    // Symbols, styles, texts, layout and static data come first, then the trade record and the
    // listeners, and the tab last, so its constructor meets a complete setting.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([
          {"name": "goodsbox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "ShipGoodsBox", "kind": "MovieClip", "bounds": [0, 0, 140, 56]},
          {"name": "cd.Clear", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
          {"name": "pg.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])");
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        setStyle("page1", R"({"prevBtn": {"view": "pg.Prev", "property": {"x": 0}},
                              "nextBtn": {"view": "pg.Next", "property": {"x": 80}}})");
        // The scroll bar, count-down and tip elements are appended to the shared game UI layout,
        // while the exchange layout further down is replaced as a whole.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(rt::String::fromUtf8(testsupport::SCROLL_BAR_ELEMENT)));
        // The count-down's styles: ready, running below the limit, blocking.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<cdList><normal style1='{"color": "0x33ff33"}'
            style2='{"color": "0xffff99"}' style3='{"color": "0xff6600"}'/></cdList>)"));
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<ExchangeTipPanel>
            <text name="titleText" property='{"x": 64, "y": 8}'/><text name="categoryText" property='{"x": 64, "y": 30}'/>
            <text name="costText" property='{"x": 10, "y": 60}'/><text name="salePriceText" property='{"x": 10, "y": 80}'/>
            <text name="profitText" property='{"x": 10, "y": 100}'/></ExchangeTipPanel>)"));
        // The texts are short stand-alone English, so that expectations can spell out the result:
        // "Held in {0}" with the harbour title filled in becomes "Held in Havana".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500307", "Ready"}, {"1500308", "Held in {0}"}, {"1500306", "No activity"}, {"1500339", "Next in {0}"},
                 {"1500227", "Scale {0}"}, {"1500335", "Carrier ranking"}, {"1500336", "Carried"},
                 {"1500337", "You carried "}, {"1500328", "You bought "}, {"1500113", "Cost {0}"}, {"1500114", "Sells {0}"}, {"1500115", "Profit {0}"}})
            setText(id, text);
        // The positions matter to some tests: the clear button starts at 0, 0 here, so its later
        // place beside the count-down must come from the tab and not from this layout.
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><popularsTab>
            <text name="_getGoodsCd" property='{"x": 300, "y": 300}'/><text name="_tokenLeft" property='{"x": 300, "y": 320}'/>
            <text name="_tokenUp" property='{"x": 360, "y": 320}'/><text name="worningTxt" property='{"x": 20, "y": 180}'/>
            <text name="roleQuantity" property='{"x": 440, "y": 300}'/><text name="liaoningInfo" property='{"x": 20, "y": 200}'/>
            <text name="liaoningInfoLink" property='{"x": 330, "y": 200}'/><text name="_cargoNum" property='{"x": 560, "y": 40}'/>
            <text name="_buyLeftTime" property='{"x": 20, "y": 344}'/>
            <text name="ranktitle" property='{"x": 560, "y": 250}'/><text name="rankQuantity" property='{"x": 660, "y": 250}'/>
            <button style="buyButton" name="_allPurchaseBtn" property='{"x": 430, "y": 330}'/>
            <button style="buyButton" name="clearToken" property='{"x": 0, "y": 380}'/>
            <displayObject view="cd.Clear" name="clearCDBtn" property='{"x": 0, "y": 0}'/>
            <harborGoods property='{"x": 20, "y": 62}'/><shipsGoods property='{"x": 320, "y": 62}'/>
            <shipsGoodsPage property='{"x": 440, "y": 232}'/><list property='{"x": 560, "y": 272}' lineHeight="25"/>
            <scrollBar property='{"x": 846, "y": 272}'/><config scrollHeight="100"/>
            </popularsTab><PopulerRankItem><text name="rankText"/><text name="nameText" property='{"x": 60}'/>
            <text name="quantityText" property='{"x": 210}'/></PopulerRankItem></Exchange>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(
            R"([{"harbor_id": 1, "title": "Lisbon", "region_id": 1}, {"harbor_id": 7, "title": "Havana", "region_id": 1}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // The role is in harbour 1, so popular(1) is an activity held here and popular(7) is one
        // held elsewhere.
        role()->harbor_id = 1;
        // The purchase view starts from the trade record (without one it clears its display).
        auto trade = rt::make<game::vo::main::CoolDownSimpleVO>();
        trade->tokens = 1;
        trade->token_total = 5;
        game::model::MainModelLocator::getInstance()->coolDown->exchange(trade);
        // Both listeners write to the same list. A trends request is stored under its event type,
        // a purchase as "purchase 1 popular", where the last word appears when the popular flag is
        // set.
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE),
                      u"exchangeGetPopularsEvent", [this](rt::Event& e) { sent.push_back(e.type().toUtf8()); });
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE),
                      u"exchangeAutoPurchaseEvent", [this](rt::Event& e) {
                          auto p = dynamic_cast<game::events::exchange::ExchangeAutoPurchaseEvent*>(&e);
                          sent.push_back("purchase " + std::to_string(p->harborId) + (p->isPurchasePopulay ? " popular" : ""));
                      });
        tab = rt::make<PopularsTab>();
    }
    // The callbacks capture this fixture, so they go first, and the tab is released before the
    // base fixture is torn down.
    void TearDown() override {
        listeners.clear();
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The running activities, as JSON objects.
    static void games(const std::vector<std::string>& list) {
        // A new map replaces the whole set of activities. An empty list therefore gives an empty
        // map, which is how the cases express "no activity".
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& g : list) map->add(rt::Value(game::vo::main::WorldGameVO::getInstanceByObject(testsupport::json(g))));
        main()->worldGameHashMap(map);
    }
    // The quantity of 12 is the player's own. The left argument is what the activity still has to
    // sell, and it becomes the cap in the goods box tests.
    static std::string popular(int harbour, int left = 100) {
        return R"({"id": 1, "category": "GAME_CATEGORY_POPULAR", "harbor_id": )" + std::to_string(harbour) +
               R"(, "left": )" + std::to_string(left) + R"(, "left_seconds": 600, "me": {"quantity": 12}, "ranks": []})";
    }
    // Unlike the popular activity, this one names no harbour, so the expected link harbour for it
    // is 0.
    static std::string carrier() {
        return R"({"id": 2, "category": "GAME_CATEGORY_CARRIER", "left": 5, "left_seconds": 600, "ranks": []})";
    }
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "<none>"; }
    static void info(const std::string& json) {
        main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(json)));
    }
    // The limit is fixed at 600 seconds: 90 left is below it and 700 is above. The queues argument
    // is pasted in as raw JSON, so it must be a complete array.
    static void popularRecord(std::uint32_t tokens, std::uint32_t total, std::uint32_t price, std::int32_t left,
                              const std::string& queues = "[]") {
        auto record = game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(
            R"({"tokens": )" + std::to_string(tokens) + R"(, "token_total": )" + std::to_string(total) +
            R"(, "token_price": )" + std::to_string(price) + R"(, "left_time": )" + std::to_string(left) +
            R"(, "bound_time": 600, "queues": )" + queues + "}"));
        game::model::MainModelLocator::getInstance()->coolDown->popular(record);
    }
    // The event goes straight to the target without a hit test, so it reaches hidden objects too.
    // That lets a test prove that a hidden button or link no longer listens.
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    rt::Ref<PopularsTab> tab;
    std::vector<std::string> sent;
    rt::Connections listeners;
};

// One tab goes through four showings, each with another set of activities, and the reset at the
// end of each case makes the next startup a fresh showing.
TEST_F(PopularsTabTest, AShowingPicksItsViewAndItsRequest) {
    struct Case {
        const char* name;
        std::vector<std::string> running;
        std::vector<std::string> requests;
        std::uint32_t linkHarbour;
        bool warning, purchase, countDown;
    };
    // The carrier case shares the purchase button with the first case but sends no request, and it
    // is the one case where the count-down line shows.
    const Case cases[] = {
        {"purchase: the activity is here", {popular(1)}, {"exchangeGetPopularsEvent"}, 0, false, true, false},
        {"elsewhere: the link sails there", {popular(7)}, {}, 7, true, false, false},
        {"no activity: the calendar link", {}, {}, 0, true, false, false},
        {"carrier only", {carrier()}, {}, 0, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        games(c.running);
        // Emptied before the startup, so the list holds what this showing sent and nothing from
        // the case before.
        sent.clear();
        tab->startup();
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(tab->harborId(), c.linkHarbour);
        EXPECT_EQ(tab->worningTxt->visible(), c.warning);
        EXPECT_EQ(tab->_allPurchaseBtn->visible(), c.purchase);
        EXPECT_EQ(tab->liaoningInfo->visible(), c.countDown);
        if (c.linkHarbour == 7) { EXPECT_EQ(text(tab->worningTxt), "Held in Havana"); }
        tab->reset();
    }
}

// Checks the grid of goods boxes, two to a row, and that the activity's remaining amount limits
// the last box.
TEST_F(PopularsTabTest, GoodsBoxesAndTheActivitysCap) {
    games({popular(1, 40)});
    tab->startup();
    main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(
        R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [], "specialties": [
            {"id": 101, "name": "a", "price": 10, "quantity": 0, "max_quantity": 20},
            {"id": 102, "name": "b", "price": 10, "quantity": 0, "max_quantity": 20},
            {"id": 103, "name": "c", "price": 10, "quantity": 0, "max_quantity": 500}]})")));
    const auto& boxes = tab->goodsBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Columns are 145 apart and rows 60 apart. The third box has index 2, which wraps to column 0
    // of row 1, hence 0, 60.
    EXPECT_EQ(std::vector<double>({boxes[0]->x(), boxes[0]->y(), boxes[1]->x(), boxes[1]->y(), boxes[2]->x(), boxes[2]->y()}),
              std::vector<double>({0, 0, 145, 0, 0, 60}));
    // The activity has 40 left: the last box offers 40.
    EXPECT_EQ(game::module::exchange::TradeMath::offered(*boxes[2]->getData()), 40);
}

// More goods than the column can show: the first are drawn, the last drawn box takes the
// activity's cap.
TEST_F(PopularsTabTest, TheGoodsColumnDrawsNoMoreThanItCanShow) {
    games({popular(1, 40)});
    tab->startup();
    std::string goods;
    // The ids run from 1000 to 1299 in list order, so a box's id tells its position in the list.
    for (int i = 0; i < 300; ++i)
        goods += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(1000 + i) +
                 R"(, "name": "g", "price": 10, "quantity": 0, "max_quantity": 500})";
    info(R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [], "specialties": [)" + goods + "]}");
    const auto& boxes = tab->goodsBoxes();
    // The size is asserted before the last box is used, since back() needs a list that is not
    // empty.
    ASSERT_EQ(boxes.size(), game::module::exchange::exchange::GoodsBox::MAX_IN_COLUMN);
    // With n boxes drawn, the last one must hold id 1000 + n - 1. This shows that the goods are
    // taken from the front of the list without gaps.
    EXPECT_EQ(boxes.back()->getData()->id, 1000u + boxes.size() - 1);
    EXPECT_EQ(game::module::exchange::TradeMath::offered(*boxes.back()->getData()), 40);
}

// Setting a record on the cool-down model is enough to refresh the texts; the tab is started once
// and stays shown for all the cases.
TEST_F(PopularsTabTest, TokensAndThePurchaseCoolDown) {
    struct Case {
        const char* name;
        std::uint32_t tokens, total;
        std::int32_t left, bound;
        const char* tokenText;
        const char* up;  // "" when hidden
        const char* cd;
    };
    // The shown count stops at the total and the surplus goes to a text of its own: 7 tokens of 5
    // read "5/5" and "( + 2 )", as 7 - 5 = 2. At or below the total that second text is hidden.
    const Case cases[] = {
        {"tokens below the total", 3, 5, 0, 0, "3/5", "", "Ready"},
        {"tokens above the total", 7, 5, 0, 0, "5/5", "( + 2 )", "Ready"},
        {"a running cool-down", 3, 5, 90, 1800, "3/5", "", "00:01:30"},
    };
    games({popular(1)});
    tab->startup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = c.tokens;
        record->token_total = c.total;
        record->left_time = c.left;
        record->bound_time = static_cast<std::uint32_t>(c.bound);
        game::model::MainModelLocator::getInstance()->coolDown->popular(record);
        EXPECT_EQ(text(tab->_tokenLeft), c.tokenText);
        EXPECT_EQ(tab->_tokenUp->visible() ? text(tab->_tokenUp) : "", c.up);
        // With time left, the search is for "1:30" and not for the full text in the table; with
        // none left it is for "Ready". A substring search leaves room for whatever surrounds the
        // time.
        EXPECT_NE(text(tab->_getGoodsCd).find(c.left ? "1:30" : c.cd), std::string::npos) << text(tab->_getGoodsCd);
    }
    // The cool-down counts down each second.
    advance(1000);
    // The last case left 90 seconds running, so one tick later 89 remain.
    EXPECT_EQ(tab->getPopularTime(), 89);
    // Letting go of the tab must also take its timer entry away, or the timer manager would keep
    // ticking for a tab that is gone. No reset comes first, so this covers the destruction itself.
    tab = nullptr;
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"popularCDLeft"));
}

// The plain path of a purchase: a token is at hand and 10 of 100 cargo units are used, so the
// click sends the purchase without any dialog.
TEST_F(PopularsTabTest, ThePurchaseGoesThroughTheTokensAndTheCargo) {
    games({popular(1)});
    tab->startup();
    main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(
        R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [{"id": 9, "name": "z", "amount": 10, "price": 1, "cost": 1}],
            "specialties": []})")));
    // This is the popular record, separate from the trade record set in the fixture. It has no
    // time left, so no cool-down stands in the way.
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    record->tokens = 3;
    record->token_total = 5;
    game::model::MainModelLocator::getInstance()->coolDown->popular(record);
    // The startup has already sent its request for the popular goods, which would otherwise come
    // first in the list compared below.
    sent.clear();
    tab->_allPurchaseBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, (std::vector<std::string>{"purchase 1 popular"}));
}

TEST_F(PopularsTabTest, AFinishedActivityTurnsThePurchaseViewIntoTheNoActivityView) {
    // The purchase view's gold buttons, each shown by a record of its own while the purchase
    // cool-down runs: both go with the activity, and its next ticks bring neither back.
    struct Case {
        const char* name;
        std::uint32_t tokens;
        std::int32_t left;
        bool clearCD, buyToken;
    };
    // Which gold button shows depends on the tokens: with 3 left it is the one that clears the
    // cool-down, with 0 it is the one that buys tokens, whether or not time is running.
    const Case cases[] = {
        {"a running cool-down", 3, 90, true, false},
        {"no tokens left", 0, 90, false, true},
        {"no tokens and no cool-down", 0, 0, false, true},
    };
    // The other tests send events directly to the objects. Here the tab has to be on the stage,
    // because the tap below goes through the input and needs something to hit.
    ui->topLayer->addChild(tab);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case closes the activity, so it is put back before the tab is shown again.
        games({popular(1)});
        tab->startup();
        ASSERT_TRUE(tab->_allPurchaseBtn->visible());
        popularRecord(c.tokens, 5, 10, c.left);
        ASSERT_EQ(tab->clearCDBtn->visible(), c.clearCD);
        ASSERT_EQ(tab->clearToken->visible(), c.buyToken);
        // The two buttons have different types, so one side is converted to the common base for
        // both to fit the conditional expression.
        const auto shown = c.clearCD ? tab->clearCDBtn : rt::Ref<rt::DisplayObject>(tab->clearToken);
        // Taken in stage coordinates while the button is still shown, since the tap later aims at
        // the place where it used to be.
        const auto bounds = shown->getBounds(stage());
        // What the purchase command does on "ERROR_POPULAR_FINISH".
        game::utils::SystemManager::getInstance()->closeWorldGameByCategory(u"GAME_CATEGORY_POPULAR");
        // The pass with second 0 looks at the view right after the closing, before any tick. The
        // next two look after one and two seconds, in case a tick of the running cool-down shows a
        // button again.
        for (int second = 0; second <= 2; ++second) {
            SCOPED_TRACE(second);
            EXPECT_TRUE(tab->worningTxt->visible());
            EXPECT_EQ(text(tab->worningTxt), "No activity");
            EXPECT_FALSE(tab->_allPurchaseBtn->visible());
            EXPECT_FALSE(tab->clearCDBtn->visible());
            EXPECT_FALSE(tab->clearToken->visible()) << "no tokens to buy for an activity that is over";
            // Harbour 0 means the warning text is no link to a harbour, in line with the view for
            // no activity.
            EXPECT_EQ(tab->harborId(), 0u);
            advance(1000);
        }
        // A tap where the gold button stood opens no purchase.
        input().click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        advance(100);
        // The dialogs are created on demand, so a missing one counts as not opened, just like one
        // that exists but is hidden.
        EXPECT_FALSE(game::module::gameUI::BuyCDPanel::existing() && game::module::gameUI::BuyCDPanel::existing()->isShow());
        EXPECT_FALSE(game::module::gameUI::BuyTokenPanel::existing() &&
                     game::module::gameUI::BuyTokenPanel::existing()->isShow());
        tab->reset();
    }
}

// A showing after the carrier activity has gone gives the ranking back its popular-goods captions
// and puts the carrier's count-down and link away, whichever view it picks.
TEST_F(PopularsTabTest, AShowingWithoutTheCarrierPutsTheCarriersCaptionsAway) {
    // The fixture leaves out the two popular-goods captions, so they are set here to tell them
    // apart from the carrier's.
    setText("1500329", "Buyers");
    setText("1500330", "Bought");
    struct Case {
        const char* name;
        std::vector<std::string> running;
    };
    const Case cases[] = {
        {"purchase", {popular(1)}},
        {"elsewhere", {popular(7)}},
        {"no activity", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        games({carrier()});
        tab->startup();
        // Asserted first, because the checks after the second showing mean nothing unless the
        // carrier's caption and link were really there.
        ASSERT_EQ(text(tab->ranktitle), "Carrier ranking");
        ASSERT_TRUE(tab->liaoningInfoLink->visible());
        tab->reset();
        // The activities change while the tab is hidden, so the next startup has to put the
        // captions right by itself.
        games(c.running);
        tab->startup();
        EXPECT_EQ(text(tab->ranktitle), "Buyers");
        EXPECT_EQ(text(tab->rankQuantity), "Bought");
        EXPECT_FALSE(tab->liaoningInfo->visible());
        EXPECT_FALSE(tab->liaoningInfoLink->visible());
        tab->reset();
    }
}

// Checks the time left until 21:00 as a plain calculation on hours, minutes and seconds, without a
// clock.
TEST_F(PopularsTabTest, TheCarrierCountDownToNine) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    // From 20:54:53 it is 5 minutes 7 seconds to 21:00. At 21:00:00 exactly the count starts again
    // with a full day and not with zero. After that it runs to the next day: from 23:30:15 there
    // are 0:29:45 to midnight plus 21 hours, so 21:29:45. Hours are not padded.
    const Case cases[] = {
        {20, 54, 53, "0:05:07"}, {20, 59, 59, "0:00:01"}, {21, 0, 0, "24:00:00"}, {0, 0, 0, "21:00:00"}, {23, 30, 15, "21:29:45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopularsTab::carrierCountDown(c.h, c.m, c.s).toUtf8(), c.text) << c.h << ":" << c.m << ":" << c.s;
}

// The clear button and the token button exclude each other, and the colour of the count-down
// depends on the time left against the limit alone.
TEST_F(PopularsTabTest, TheClearCoolDownButtonFollowsTheCountDownAndOpensTheClearDialog) {
    struct Case {
        const char* name;
        std::uint32_t tokens, price;
        std::int32_t left;
        bool clearCD, clearToken;
        std::uint32_t colour;  // of the count-down (the record's limit is 600 s)
    };
    // With 90 of 600 seconds the count-down has the running colour, with 700 the blocking one,
    // with 0 the ready one. No tokens brings the token button, but with a price of 0 there are
    // none to buy, so the clear button stays.
    const Case cases[] = {
        {"a running cool-down below its limit", 3, 10, 90, true, false, 0xffff99},
        {"a cool-down at its limit blocks", 3, 10, 700, true, false, 0xff6600},
        {"no cool-down", 3, 10, 0, false, false, 0x33ff33},
        {"no tokens: the token button takes its place", 0, 10, 90, false, true, 0xffff99},
        {"no tokens and none for sale", 0, 0, 90, true, false, 0xffff99},
    };
    games({popular(1)});
    tab->startup();
    ASSERT_TRUE(tab->clearCDBtn);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popularRecord(c.tokens, 5, c.price, c.left);
        EXPECT_EQ(tab->clearCDBtn->visible(), c.clearCD);
        EXPECT_EQ(tab->clearToken->visible(), c.clearToken);
        EXPECT_EQ(tab->_getGoodsCd->color(), c.colour);
        if (c.clearCD) {
            // The button sits 10 to the right of the text's end, so its place follows the text's
            // width and is checked again for each record that shows it.
            EXPECT_EQ(tab->clearCDBtn->x(), tab->_getGoodsCd->x() + tab->_getGoodsCd->textWidth() + 10);
            EXPECT_EQ(tab->clearCDBtn->y(), tab->_getGoodsCd->y() + 4);
        }
    }
    // The dialog clears the "popular" cool-down of its first queue, for the seconds shown.
    popularRecord(3, 5, 10, 90, R"([{"ordinal": 2}])");
    // One second passes between the record and the click, so the dialog must be given the 89
    // seconds now left and not the 90 of the record.
    advance(1000);
    click(*tab->clearCDBtn);
    const auto dialog = game::module::gameUI::BuyCDPanel::existing();
    // The dialog is created by the click, so both it and its value are checked before they are
    // read.
    ASSERT_TRUE(dialog && dialog->value);
    EXPECT_EQ(dialog->value->cd_name.toUtf8(), "popular");
    // The number comes from the queue in the record. It was chosen as 2 so that a default of 0 or
    // 1 would not pass.
    EXPECT_EQ(dialog->value->ordinal, 2u);
    EXPECT_EQ(dialog->value->leftTime, 89);
    EXPECT_FALSE(dialog->requestFun) << "the dialog only clears";
    // Hidden, the button hears no more.
    tab->reset();
    EXPECT_FALSE(tab->clearCDBtn->visible());
    // Emptied so that a handler still attached would show itself by filling the value again. The
    // click goes straight to the button, so being hidden does not stop it.
    dialog->value = nullptr;
    click(*tab->clearCDBtn);
    EXPECT_FALSE(dialog->value);
}

// Seven cargo lines are one more than a page holds, which gives the shortest possible second page.
TEST_F(PopularsTabTest, TheCargoListPagesSixAtATime) {
    games({popular(1)});
    tab->startup();
    std::string lines;
    // The ids run from 100 to 106 and the amounts from 1 to 7, so the seventh line has id 106 and
    // the amounts add up to 28.
    for (int i = 0; i < 7; ++i)
        lines += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(100 + i) + R"(, "name": "c", "amount": )" +
                 std::to_string(i + 1) + R"(, "price": 1, "cost": 1})";
    info(R"({"cargo_spaces": 100, "profit_multiply": 0, "specialties": [], "cargoes": [)" + lines + "]}");
    ASSERT_TRUE(tab->_page);
    EXPECT_EQ(tab->_page->pageNum(), 2);
    EXPECT_EQ(tab->shipBoxes().size(), 6u);
    // The flip is dispatched on the page control itself, as if its button had been used, with 2 as
    // the page to go to.
    tab->_page->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    ASSERT_EQ(tab->shipBoxes().size(), 1u);
    // The remaining line takes the first place of the grid, so places are counted from the start
    // of the page and not of the whole list.
    EXPECT_EQ(tab->shipBoxes()[0]->x(), 0);
    EXPECT_EQ(tab->shipBoxes()[0]->y(), 0);
    EXPECT_EQ(tab->shipBoxes()[0]->getData()->id, 106u);
    EXPECT_EQ(text(tab->_cargoNum), "28/100") << "all seven lines whatever the page";
    // New information keeps the page.
    info(R"({"cargo_spaces": 100, "profit_multiply": 0, "specialties": [], "cargoes": [)" + lines + "]}");
    EXPECT_EQ(tab->_page->currentPage(), 2);
    EXPECT_EQ(tab->shipBoxes().size(), 1u);
}

// Goods boxes publish their tip through the tab's itemBasicVO, which is set on hovering and
// emptied on leaving. Cargo boxes use the exchange tip panel instead.
TEST_F(PopularsTabTest, HoveringABoxShowsItsTip) {
    games({popular(1)});
    tab->startup();
    info(R"({"cargo_spaces": 100, "profit_multiply": 0, "specialties": [
            {"id": 101, "name": "silk", "title": "Silk", "category": "Cloth", "introduction": "Fine", "quantity": 0, "max_quantity": 9},
            {"id": 102, "name": "tea", "title": "Tea", "limit": "SCALE", "scale": 3, "quantity": 0, "max_quantity": 9}],
            "cargoes": [{"id": 103, "name": "rum", "title": "Rum", "amount": 2, "price": 120, "cost": 100}]})");
    struct Case {
        const char* name;
        std::size_t box;
        const char* title;
        const char* introduction;
    };
    const Case cases[] = {{"goods on sale", 0, "Silk", "Fine"}, {"goods locked until the harbour grows", 1, "???", "Scale 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.box, tab->goodsBoxes().size());
        tab->goodsBoxes()[c.box]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        ASSERT_TRUE(tab->itemBasicVO());
        EXPECT_EQ(tab->itemBasicVO()->title.toUtf8(), c.title);
        EXPECT_EQ(tab->itemBasicVO()->introduction.toUtf8(), c.introduction);
        EXPECT_EQ(tab->itemBasicVO()->rare, 10);
        tab->goodsBoxes()[c.box]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
        // Leaving the box must empty the value, which also means the next case cannot pass on the
        // tip of the one before.
        EXPECT_FALSE(tab->itemBasicVO());
    }
    // A cargo line: profit = price - cost.
    ASSERT_EQ(tab->shipBoxes().size(), 1u);
    tab->shipBoxes()[0]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    const auto tip = game::module::exchange::exchange::ExchangeTipPanel::existing();
    ASSERT_TRUE(tip && tip->profitText);
    // Price 120 less cost 100 gives 20 for one unit; the amount of 2 does not enter into it.
    EXPECT_EQ(tip->profitText->text().toUtf8(), "Profit 20");
    EXPECT_EQ(tip->costText->text().toUtf8(), "Cost 100");
    tab->shipBoxes()[0]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
}

// The same warning text serves as two links, to the calendar or to a harbour, depending on the
// view. The carrier has a link text of its own.
TEST_F(PopularsTabTest, TheLinksOpenTheirCalendarEntryOrSail) {
    struct Case {
        const char* name;
        std::vector<std::string> running;
        bool carrierLink;
        const char* call;
    };
    const Case cases[] = {
        {"no activity: the popular goods' entry", {}, false, "showAssistent:activityWeekTab|A_POPULAR_02"},
        {"elsewhere: sail to the activity's harbour", {popular(7)}, false, "showNavigate:7"},
        {"the carrier link", {carrier()}, true, "showAssistent:activityWeekTab|GAME_CATEGORY_CARRIER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        games(c.running);
        tab->startup();
        // The recorder is shared, so it is emptied after the startup and before the click; the one
        // call counted below then belongs to the click.
        testsupport::openerCalls().clear();
        click(c.carrierLink ? *tab->liaoningInfoLink : *tab->worningTxt);
        ASSERT_EQ(testsupport::openerCalls().size(), 1u);
        // rfind with position 0 matches at the very start or not at all, so this is a prefix test
        // and further arguments after the expected part are accepted.
        EXPECT_EQ(testsupport::openerCalls()[0].rfind(c.call, 0), 0u) << testsupport::openerCalls()[0];
        tab->reset();
        testsupport::openerCalls().clear();
        // Both links are clicked after the reset, whichever of them the view had used, so a
        // handler left behind from this or an earlier showing would be recorded.
        click(*tab->liaoningInfoLink);
        click(*tab->worningTxt);
        EXPECT_TRUE(testsupport::openerCalls().empty()) << "no link while hidden";
    }
}

// Follows the ranking from the activity's JSON to its rows, then plays the time notices that
// normally come over the MAIN channel.
TEST_F(PopularsTabTest, TheRankingScrollsAndItsNamesStayPlain) {
    games({R"({"id": 1, "category": "GAME_CATEGORY_POPULAR", "harbor_id": 1, "left": 100, "left_seconds": 600,
               "me": {"quantity": 12}, "ranks": [{"quantity": 30, "role": {"nickname": "<b>Ann</b>"}},
                                                 {"quantity": 20, "role": {"nickname": "Bo"}}]})"});
    tab->startup();
    ASSERT_TRUE(tab->scrollBar && tab->_list);
    // The bar must move this very list, so the two pointers are compared and not just checked for
    // being set.
    EXPECT_EQ(tab->scrollBar->displaySprite().get(), tab->_list.get());
    EXPECT_EQ(tab->_list->numChildren() > 0, true);
    const auto first = rt::as<game::module::exchange::PopulerRankItem>(tab->_list->getChildAt(0));
    ASSERT_TRUE(first && first->nameText);
    EXPECT_EQ(first->nameText->text().toUtf8(), "<b>Ann</b>") << "a nickname is shown as written, not as markup";
    // The activity's time running out hides the remaining time and the ranking's scroll bar.
    auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    // The payload is a time in milliseconds: 3661000 is 3661 seconds, or 1 hour, 1 minute and 1
    // second, shown as 01:01:01.
    auto notice = [&](double ms) {
        auto e = rt::make<game::mvc::control::MvcEvent>(u"popularCDUpdate");
        e->data = rt::Value(ms);
        channel.dispatchEvent(e);
    };
    notice(3661000);
    EXPECT_TRUE(tab->_buyLeftTime->visible());
    EXPECT_NE(text(tab->_buyLeftTime).find("01:01:01"), std::string::npos) << text(tab->_buyLeftTime);
    // Two short rows may not need scrolling, so the bar is forced visible here. Its being hidden
    // afterwards is then the work of the zero notice.
    tab->scrollBar->setVisible(true);
    notice(0);
    EXPECT_FALSE(tab->_buyLeftTime->visible());
    EXPECT_FALSE(tab->scrollBar->visible());
}

// A click has three outcomes: a purchase is sent, a message is queued because the cargo is full,
// or the token dialog gets a value.
TEST_F(PopularsTabTest, ThePurchaseButtonWantsATokenAndAFreeCargoUnit) {
    struct Case {
        const char* name;
        std::uint32_t tokens, price;
        int used;
        std::vector<std::string> sent;
        bool tokenDialog;
        std::size_t messages;
    };
    // At 199 of 200 the one free unit is enough, and at 200 nothing is sent. A price of 0 makes no
    // difference to this button, although it keeps the token button hidden.
    const Case cases[] = {
        {"a token and one free unit", 3, 10, 199, {"purchase 1 popular"}, false, 0},
        {"the cargo full", 3, 10, 200, {}, false, 1},
        {"no tokens: the token dialog", 0, 10, 0, {}, true, 0},
        {"no tokens and none for sale: the token dialog all the same", 0, 0, 0, {}, true, 0},
    };
    games({popular(1)});
    tab->startup();
    const auto& results = game::net::ResultManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info(R"({"cargo_spaces": 200, "profit_multiply": 0, "specialties": [], "cargoes": [
                 {"id": 9, "name": "z", "amount": )" + std::to_string(c.used) + R"(, "price": 1, "cost": 1}]})");
        popularRecord(c.tokens, 5, c.price, 0, R"([{"ordinal": 0}])");
        // The dialog survives from case to case, so its value is emptied and a value found after
        // the click must come from this click.
        if (auto dialog = game::module::gameUI::BuyTokenPanel::existing()) dialog->value = nullptr;
        // A message may be waiting or already be the current one, so both are counted. Messages of
        // earlier cases can still be there, which is why the check below takes the difference.
        const std::size_t before = results->waiting() + (results->isDoing() ? 1 : 0);
        sent.clear();
        click(*tab->_allPurchaseBtn);
        EXPECT_EQ(sent, c.sent);
        const auto dialog = game::module::gameUI::BuyTokenPanel::existing();
        EXPECT_EQ(dialog && dialog->value, c.tokenDialog);
        if (c.tokenDialog && dialog && dialog->value) { EXPECT_EQ(dialog->value->cd_name.toUtf8(), "popular"); }
        EXPECT_EQ(results->waiting() + (results->isDoing() ? 1 : 0) - before, c.messages);
    }
}

// In the carrier view the ranking's captions, the player's own quantity and the rows all come from
// the carrier activity.
TEST_F(PopularsTabTest, TheCarrierViewShowsTheCarrierRanking) {
    games({R"({"id": 2, "category": "GAME_CATEGORY_CARRIER", "left": 5, "left_seconds": 600, "me": {"quantity": 4},
               "ranks": [{"quantity": 9, "role": {"nickname": "Ann"}}, {"quantity": 7, "role": {"nickname": "Bo"}}]})"});
    tab->startup();
    EXPECT_EQ(text(tab->ranktitle), "Carrier ranking");
    EXPECT_EQ(text(tab->rankQuantity), "Carried");
    EXPECT_EQ(text(tab->roleQuantity), "You carried 4");
    ASSERT_TRUE(tab->_list && tab->_list->data());
    EXPECT_EQ(tab->_list->data()->length(), 2);
    // The listeners were added before the tab was made, so this covers its construction as well as
    // the startup.
    EXPECT_TRUE(sent.empty()) << "the carrier view asks for nothing";
    // The count-down's timer entry belongs to the showing: startup adds it and the reset must
    // remove it, or it would go on ticking for a hidden tab.
    EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(PopularsTab::CARRIER_KEY));
    tab->reset();
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(PopularsTab::CARRIER_KEY));
}

}  // namespace
