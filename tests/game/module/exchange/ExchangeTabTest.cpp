// The trading tab on stub skins and a small layout: staging purchases and sales on its working
// copy, the figures of the deal (exact beyond 32 bits), paging, the deal and one-click requests
// it posts on the exchange channel, the trade tokens, the refresh count-down on the shared
// timer, and the guide's points.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/exchange/ExchangeTradeEvent.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/exchange/IExchange.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "game/vo/exchange/ExchangeTradeVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/Json.h"

using game::module::exchange::ExchangeTab;
using game::vo::exchange::CargolItemVO;

namespace {

// The exchange window as the guide reaches it: its one-click buttons are the tab's.
class TradingWindow : public game::module::Module, public virtual game::module::exchange::IExchange {
    RT_CLASS(TradingWindow, game::module::Module)
public:
    // Leaves the tab empty. The two one-click points read through the tab without a check, so they
    // may be asked only of a window made with the other constructor.
    TradingWindow() = default;
    explicit TradingWindow(rt::Ref<ExchangeTab> tab) : tab_(std::move(tab)) {}
    void panelName(const rt::String&) override {}
    rt::String panelName() const override { return u"exchangeTab"; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u"exchangeTab"; }
    // Passes the question on, so the guide gets the same point as a test that asks the tab
    // directly.
    rt::Ref<rt::Point> getAutoSellBtnPoint() override { return tab_->getAutoSellBtnPoint(); }
    rt::Ref<rt::Point> getAutoPurchaseBtnPoint() override { return tab_->getAutoPurchaseBtnPoint(); }

private:
    // A counted reference: the tab lives at least as long as a window that holds it.
    rt::Ref<ExchangeTab> tab_;
};
// Names IExchange as an interface of the class at run time, beside the C++ inheritance, so code
// holding a plain object can find the window's exchange side.
RT_DEFINE_CLASS(TradingWindow, "exchangetabtest.TradingWindow") { c.implements<game::module::exchange::IExchange>(); }

// Runs the trading tab through the main model and the exchange channel. A case sets an exchange
// information on the model, touches goods and cargo boxes by index, and compares the tab's lists,
// its texts and the requests noted as short strings. Staging lives in the tab's working copy until
// reset or a new information ends it, so cases in a loop finish with a reset. The tab is made last
// in the set-up and released before the base fixture is taken down.
class ExchangeTabTest : public BuyPanelFixture {
protected:
    // The symbols, styles, texts and layout are in place before the tab is made, and so are the
    // role and the harbour of the main model, which the tab and the tests read without creating
    // them.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([
          {"name": "goodsbox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "icon", "type": "MovieClip", "bounds": [55, 36, 16, 16]},
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "ShipGoodsBox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "mainUI.result.HelpIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
          {"name": "exchange.HotsIcon", "kind": "MovieClip", "bounds": [0, 0, 24, 24]},
          {"name": "pg.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])");
        setStyle("page1", R"({"prevBtn": {"view": "pg.Prev", "property": {"x": 0}},
                              "nextBtn": {"view": "pg.Next", "property": {"x": 80}}})");
        // The texts with {0} and {1} keep their places for the count-down values; the full and the
        // empty cargo messages are what the one-click buttons show when they refuse.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500125", "Refresh in "}, {"1500126", "Next token in {0}"}, {"1500129", "Tokens: "},
                 {"1500118", "next in {0}, {1} more"}, {"1500119", "Cargo full"}, {"1500120", "Cargo empty"}})
            setText(id, text);
        // The purchase button's x of 100, width of 60 and y of 300 are used again in the guide
        // test, which works out its point from them.
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><exchangeTab>
            <text name="_cargoNum" property='{"x": 300, "y": 10}'/><text name="_totalIn" property='{"x": 300, "y": 30}'/>
            <text name="_leftCoins" property='{"x": 300, "y": 50}'/><text name="_totalOut" property='{"x": 300, "y": 70}'/>
            <text name="_profit" property='{"x": 300, "y": 90}'/><text name="_limitNum" property='{"x": 40, "y": 380}'/>
            <text name="newSeaRole" property='{"x": 10, "y": 400}'/><text name="_refreshLeftTimeText" property='{"x": 10, "y": 420}'/>
            <button style="buyButton" name="_autoExchangeBtn" property='{"x": 200, "y": 300}'/>
            <button style="buyButton" name="_dealOkbtn" property='{"x": 300, "y": 340}'/>
            <button style="buyButton" name="_allSellBtn" property='{"x": 20, "y": 300, "width": 80}'/>
            <button style="buyButton" name="_allPurchaseBtn" property='{"x": 100, "y": 300, "width": 60}'/>
            <button style="buyButton" name="_backUpbtn" property='{"x": 500, "y": 340}'/>
            <button style="buyButton" name="_resetBtn" property='{"x": 400, "y": 340}'/>
            <button style="buyButton" name="clearToken" property='{"x": 0, "y": 380}'/>
            <harborGoods property='{"x": 10, "y": 40}'/><shipsGoods property='{"x": 310, "y": 140}'/>
            <shipsGoodsPage property='{"x": 350, "y": 330}'/>
            </exchangeTab></Exchange>)");
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE);
        // Only these six types are written down. A request of another type would pass unseen, so a
        // new kind of request has to be added here before a test can expect it.
        for (const char16_t* type : {u"exchangeGetInfoEvent", u"exchangeTradeEvent", u"exchangeAutoSellEvent",
                                     u"exchangeAutoPurchaseEvent", u"exchangeAutoTradeEvent", u"close"})
            listeners.add(*channel, type, [this](rt::Event& e) { sent.push_back(describe(e)); });
        // The 1000 coins are the base of the coins left in the figures test, and harbour 7 is the
        // number that follows the type in an expected one-click purchase.
        main()->role()->coins = 1000;
        main()->role()->harbor_id = 7;
        // The tests switch isCelebration on this object directly, so a harbour has to be set.
        main()->harbor(rt::make<game::vo::harbor::HarborSimpleVO>());
        tab = rt::make<ExchangeTab>();
    }
    // The listeners capture the fixture and go first. Releasing the tab next lets it drop what it
    // registered while the managers it registered with are still up.
    void TearDown() override {
        listeners.clear();
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    // Writes an event as one comparable line: the type, then for a trade each line as id, x,
    // amount, price after the at sign and cost after the slash. Thirty of goods 301 bought at 100
    // read "exchangeTradeEvent buy 301x30@100/0". An event that is neither a trade nor a one-click
    // purchase gives its type alone, as the casts yield null for it.
    static std::string describe(rt::Event& e) {
        std::ostringstream out;
        out << e.type().toUtf8();
        if (auto t = dynamic_cast<game::events::exchange::ExchangeTradeEvent*>(&e)) {
            out << (t->auto_cd ? " autoCD" : "");
            const auto deal = t->trade();
            // Purchases are written before sales whatever the order of the touches, so the
            // expected strings do not depend on it.
            for (const auto& [label, list] : {std::pair{" buy", deal->purchase}, std::pair{" sell", deal->sell}})
                for (std::size_t i = 0; i < list->length(); ++i) {
                    const auto l = list->get(i).as<game::vo::exchange::ExchangeTradeItemVO>();
                    out << label << " " << l->commodity_id << "x" << l->amount << "@" << l->price << "/" << l->cost;
                }
        }
        // The harbour the purchase is meant for belongs to the request, so it is written too:
        // "exchangeAutoPurchaseEvent 7".
        if (auto p = dynamic_cast<game::events::exchange::ExchangeAutoPurchaseEvent*>(&e))
            out << " " << p->harborId << (p->auto_cd ? " autoCD" : "");
        return out.str();
    }
    // A new exchange information in the main model.
    static void info(const std::string& json) {
        // The information goes to the model, as a reply's would, and the tab picks it up from
        // there; nothing is passed to the tab itself.
        main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(json)));
    }
    // Offered is the upper limit and the quantity already taken starts at 0, so goods(301, 30) has
    // all 30 to sell. The scale decides the place among the goods boxes.
    static std::string goods(int id, int offered, int price = 100, int scale = 0) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": "g)" + std::to_string(id) + R"(", "price": )" +
               std::to_string(price) + R"(, "quantity": 0, "max_quantity": )" + std::to_string(offered) +
               R"(, "scale": )" + std::to_string(scale) + "}";
    }
    // The price is wider than the other numbers because one case sells at 4000000000, beyond 32
    // bits. The defaults of 150 and 100 make a gain of 50 for each unit.
    static std::string cargo(int id, int amount, long long price = 150, int cost = 100) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": "c)" + std::to_string(id) + R"(", "price": )" +
               std::to_string(price) + R"(, "cost": )" + std::to_string(cost) + R"(, "amount": )" +
               std::to_string(amount) + "}";
    }
    // The profit multiplier counts in ten-thousandths: the default 1000 adds a tenth, so a profit
    // of 150 earns a bonus of 15.
    static std::string exchange(int spaces, const std::string& goodsList, const std::string& cargoList, int pm = 1000) {
        return R"({"cargo_spaces": )" + std::to_string(spaces) + R"(, "profit_multiply": )" + std::to_string(pm) +
               R"(, "specialties": [)" + goodsList + R"(], "cargoes": [)" + cargoList + R"(], "hots": []})";
    }
    // Starts the tab first, so the information meets a tab that is already shown.
    void shown(const std::string& json) {
        tab->startup();
        info(json);
    }
    // Touches: "G<i>" a goods box, "C<j>" a cargo box of the page shown.
    void touch(const std::string& ops) {
        std::istringstream in(ops);
        for (std::string op; in >> op;) {
            // The number after the letter is an index into the boxes as they stand at that moment,
            // not at the start. A staged line comes first among the cargo, so after G0 the goods
            // carried before are C1 and no longer C0.
            const std::size_t i = std::stoul(op.substr(1));
            if (op[0] == 'G') {
                // A failed assertion ends this helper only and the calling test goes on, which is
                // why the index is checked before the box is used.
                ASSERT_LT(i, tab->goodsBoxes().size()) << op;
                tab->stagePurchase(tab->goodsBoxes()[i]->getData());
            } else {
                ASSERT_LT(i, tab->shipBoxes().size()) << op;
                tab->touchCargo(tab->shipBoxes()[i]->getData());
            }
        }
    }
    // The HTML text is read so that the green colour of a bonus can be compared; a field the tab
    // has not made reads as a marker and not as a crash.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "<none>"; }
    // The amounts of the working copy in list order, with a plus sign on staged purchases: "+10
    // 90" is 10 staged in front of 90 carried.
    std::string amounts() const {
        std::string out;
        for (const auto& c : tab->cargoes()) out += (out.empty() ? "" : " ") + std::string(c->staged ? "+" : "") +
                                                    std::to_string(c->amount);
        return out;
    }
    // Messages waiting plus the one on show, so a new message is counted whether or not another
    // was there before it.
    std::size_t resultsShown() const {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    rt::Ref<ExchangeTab> tab;
    std::vector<std::string> sent;
    rt::Connections listeners;
};

TEST_F(ExchangeTabTest, StagingLoadsWhatFitsGivesBackWholeAndFreesTheSoldSpace) {
    struct Case {
        const char* name;
        int spaces;
        int offered;
        int carried;
        const char* touches;
        const char* cargo;  // the cargo list: staged lines (+) first
        int offeredLeft;
        int used;
        std::size_t sales;
    };
    // With 100 spaces and 90 carried, 10 are free: G0 stages 10 of the 30 and leaves 20 on offer,
    // and a second G0 finds no room. In "G0 C1 G0" the sale of the 90 brings the hold down to 10,
    // the other 20 then fit, and both purchases become one line of 30. A last C0 touches that line
    // and gives all 30 back, while the sale stays staged.
    const Case cases[] = {
        {"fills the free space", 100, 30, 90, "G0", "+10 90", 20, 100, 0},
        {"a full cargo takes nothing more", 100, 30, 90, "G0 G0", "+10 90", 20, 100, 0},
        {"all of it fits", 100, 30, 10, "G0", "+30 10", 0, 40, 0},
        {"a sale frees its space at once", 100, 30, 90, "C0", "", 30, 0, 1},
        {"cut short, then more after a sale, merged", 100, 30, 90, "G0 C1 G0", "+30", 0, 30, 1},
        {"the merged purchase goes back whole", 100, 30, 90, "G0 C1 G0 C0", "", 30, 0, 1},
        {"nothing offered: nothing staged", 100, 0, 10, "G0", "10", 0, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh information, so nothing of the amounts staged before is left in
        // the numbers.
        shown(exchange(c.spaces, goods(301, c.offered), cargo(201, c.carried)));
        touch(c.touches);
        EXPECT_EQ(amounts(), c.cargo);
        EXPECT_EQ(game::module::exchange::TradeMath::offered(*tab->specialties()[0]), c.offeredLeft);
        EXPECT_EQ(tab->getCargoesNum(), c.used);
        EXPECT_EQ(tab->sellArray().size(), c.sales);
        EXPECT_EQ(text(tab->_cargoNum), std::to_string(c.used) + "/" + std::to_string(c.spaces));
        // The deal button is on exactly when something is staged, be it a purchase or a sale.
        EXPECT_EQ(tab->_dealOkbtn->enabled(), !tab->buyArray().empty() || c.sales > 0);
        // The model's own exchange information is never staged on.
        const auto model = main()->exchangeInfoVO();
        // Staging takes from the tab's copy. If it took from the model, this limit would shrink
        // and a reset could not bring the offer back.
        EXPECT_EQ(model->specialties->get(0).as<game::vo::exchange::SpecialItemVO>()->max_quantity, c.offered);
        tab->reset();
    }
}

TEST_F(ExchangeTabTest, TheFiguresOfTheDeal) {
    struct Case {
        const char* name;
        long long price;
        int cost;
        int amount;
        int pm;
        const char* touches;
        const char* income;
        const char* out;
        const char* profit;
        const char* coinsLeft;
    };
    // Three units bought at 100 and sold at 150 bring in 450, of which 150 is profit; a tenth of
    // that is the bonus of 15, and 1000 coins become 1450. With a multiplier of 50 the bonus would
    // be 0.75, which is below 1 and not shown. At a price of 80 the profit is (80 - 100) * 3 =
    // -60. Two units at 4000000000 give 8000000000 less a cost of 200. A purchase of 20 at 100
    // leaves -1000: staging is not stopped by too few coins.
    const Case cases[] = {
        {"a gain with its bonus in green", 150, 100, 3, 1000, "C0", "450", "0",
         "150<font color='#009900'> (+15) </font>", "1450"},
        {"a bonus below 1 shows the profit alone", 150, 100, 3, 50, "C0", "450", "0", "150", "1450"},
        {"a loss: negative profit, no bonus", 80, 100, 3, 1000, "C0", "240", "0", "-60", "1240"},
        {"a staged purchase carries no profit", 150, 100, 3, 1000, "G0", "0", "2000", "0", "-1000"},
        {"beyond 32 bits", 4000000000LL, 100, 2, 0, "C0", "8000000000", "0", "7999999800", "8000001000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A hold of 1000 is far larger than the amounts used, so space does not cut the staged
        // purchase and the figures depend on the prices alone.
        shown(exchange(1000, goods(301, 20, 100), cargo(201, c.amount, c.price, c.cost), c.pm));
        touch(c.touches);
        EXPECT_EQ(text(tab->_totalIn), c.income);
        EXPECT_EQ(text(tab->_totalOut), c.out);
        EXPECT_EQ(text(tab->_profit), c.profit);
        EXPECT_EQ(text(tab->_leftCoins), c.coinsLeft);
        tab->reset();
    }
}

TEST_F(ExchangeTabTest, SevenCargoLinesMakeTwoPagesAndTheSeventhIsDrawnAloneAtTheTop) {
    std::string lines;
    // Seven lines, ids 201 to 207, one more than a page of six holds.
    for (int i = 0; i < 7; ++i) lines += (i ? "," : "") + cargo(201 + i, 5);
    shown(exchange(100, goods(301, 10) + "," + goods(302, 10, 50, 0) + "," + goods(303, 10, 50, 0), lines));
    ASSERT_TRUE(tab->_page);
    EXPECT_EQ(tab->_page->pageNum(), 2);
    EXPECT_EQ(tab->shipBoxes().size(), 6u);
    // Goods in two columns 145 apart, rows 60 apart.
    const auto& g = tab->goodsBoxes();
    ASSERT_EQ(g.size(), 3u);
    // The index gives the place: column index mod 2 times 145, row index / 2 times 60. The third
    // box, index 2, therefore starts the second row at 0, 60.
    EXPECT_EQ(std::vector<double>({g[0]->x(), g[0]->y(), g[1]->x(), g[1]->y(), g[2]->x(), g[2]->y()}),
              std::vector<double>({0, 0, 145, 0, 0, 60}));
    // Sends the page control's own event with page 2, the way the tab hears of a turned page.
    tab->_page->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    ASSERT_EQ(tab->shipBoxes().size(), 1u);
    // The seventh line has id 201 + 6 = 207. Its place is counted from the start of the page, so
    // it is drawn at the top left and not where a seventh box would go.
    EXPECT_EQ(tab->shipBoxes()[0]->getData()->id, 207u);
    EXPECT_EQ(tab->shipBoxes()[0]->x(), 0);
    EXPECT_EQ(tab->shipBoxes()[0]->y(), 0);
    // New information keeps the page.
    info(exchange(100, goods(301, 10), lines));
    EXPECT_EQ(tab->_page->currentPage(), 2);
}

TEST_F(ExchangeTabTest, GoodsAreShownInAscendingScale) {
    // The scales 3, 1 and 2 are given out of order on purpose: sorting by them yields 302, 303,
    // 301, while both the order of arrival and the order by id would start with 301.
    shown(exchange(100, goods(301, 10, 100, 3) + "," + goods(302, 10, 100, 1) + "," + goods(303, 10, 100, 2), ""));
    std::vector<std::uint32_t> ids;
    for (const auto& b : tab->goodsBoxes()) ids.push_back(b->getData()->id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{302, 303, 301}));
}

// A harbour of more goods than the column can show: the first in scale order are drawn, the
// rest are not built; the cargo stays paged.
TEST_F(ExchangeTabTest, TheGoodsColumnDrawsNoMoreThanItCanShow) {
    std::string many, lines;
    // The scale falls as the id rises: goods 1000 has 500 and goods 1499 has 1, so the order drawn
    // runs backwards through the ids.
    for (int i = 0; i < 500; ++i) many += (i ? "," : "") + goods(1000 + i, 10, 100, 500 - i);
    for (int i = 0; i < 500; ++i) lines += (i ? "," : "") + cargo(3000 + i, 1);
    shown(exchange(4000, many, lines));
    const auto& g = tab->goodsBoxes();
    // Sorting has to come before cutting. If the list were cut first, the boxes would hold the
    // goods that arrived first, which have the largest scales.
    ASSERT_EQ(g.size(), game::module::exchange::exchange::GoodsBox::MAX_IN_COLUMN);
    EXPECT_EQ(g.front()->getData()->id, 1499u) << "the smallest scale first";
    // The n-th box drawn has id 1499 - (n - 1), which for the last one gives the limit in place of
    // n.
    EXPECT_EQ(g.back()->getData()->id, 1499u - game::module::exchange::exchange::GoodsBox::MAX_IN_COLUMN + 1);
    // Two boxes share a row, so the last row has the index limit / 2 - 1, and the rows are 60
    // apart.
    EXPECT_EQ(g.back()->y(), 60.0 * (game::module::exchange::exchange::GoodsBox::MAX_IN_COLUMN / 2 - 1));
    EXPECT_EQ(tab->shipBoxes().size(), 6u);
    // 500 cargo lines at six to a page fill 83 pages and leave two over, which need the 84th.
    EXPECT_EQ(tab->_page->pageNum(), 84);
}

TEST_F(ExchangeTabTest, HidingAndShowingDropsTheStagingAndAsksAgain) {
    shown(exchange(100, goods(301, 30), cargo(201, 10)));
    // Stages one purchase and one sale: after G0 the staged line is C0, so C1 sells the cargo
    // carried before.
    touch("G0 C1");
    EXPECT_FALSE(tab->buyArray().empty());
    tab->reset();
    EXPECT_TRUE(tab->buyArray().empty());
    EXPECT_TRUE(tab->sellArray().empty());
    // Drops the request made by the first startup, so the one expected below can come only from
    // showing the tab again.
    sent.clear();
    tab->startup();
    EXPECT_EQ(sent, (std::vector<std::string>{"exchangeGetInfoEvent"}));
    // The same numbers as before arrive, and the hold is back to its 10 with no staged line:
    // neither the purchase nor the sale was carried over the reset.
    info(exchange(100, goods(301, 30), cargo(201, 10)));
    EXPECT_EQ(amounts(), "10");
    EXPECT_FALSE(tab->_dealOkbtn->enabled());
}

TEST_F(ExchangeTabTest, TheDealSendsItsLinesAndANewInformationEndsTheStaging) {
    struct Case {
        const char* name;
        bool celebrating;
        bool emptyQueues;
        const char* touches;
        const char* request;
    };
    // The record below has 3 of 5 tokens left, so the token test lets a purchase through. A sale
    // goes out in a deal of its own, and a purchase with a sale makes one request, not two. Staged
    // purchases carry the price of 100 and a cost of 0, while a sale keeps the 100 that its cargo
    // cost.
    const Case cases[] = {
        {"a sale only", false, false, "C0", "exchangeTradeEvent sell 201x10@150/100"},
        {"a purchase after the token test", false, false, "G0",
         "exchangeTradeEvent buy 301x30@100/0"},
        {"a record without queues tests ordinal 0", false, true, "G0", "exchangeTradeEvent buy 301x30@100/0"},
        {"a celebrating harbour skips the test", true, false, "G0 C1",
         "exchangeTradeEvent buy 301x30@100/0 sell 201x10@150/100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = 3;
        record->token_total = 5;
        // An array without entries is a different state from the record's initial one, and the
        // purchase must be sent in both.
        if (c.emptyQueues) record->queues = rt::make<rt::Array>();
        game::model::MainModelLocator::getInstance()->coolDown->exchange(record);
        // Set before the click, because the harbour's celebration decides at that moment whether
        // tokens are tested at all.
        main()->harbor()->isCelebration = c.celebrating;
        shown(exchange(100, goods(301, 30), cargo(201, 10)));
        touch(c.touches);
        sent.clear();
        tab->_dealOkbtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(sent, (std::vector<std::string>{c.request}));
        // Sending does not end the staging; it stays until an answer brings a new information, so
        // the player can try the same deal again.
        EXPECT_FALSE(tab->buyArray().empty() && tab->sellArray().empty());  // a failed reply keeps it
        // Numbers as after the purchase went through: nothing left on offer, and 10 + 30 = 40
        // carried.
        info(exchange(100, goods(301, 0), cargo(201, 40)));
        EXPECT_TRUE(tab->buyArray().empty() && tab->sellArray().empty());
        tab->reset();
    }
}

TEST_F(ExchangeTabTest, OneClickTradesTestTheCargoFirst) {
    struct Case {
        const char* name;
        int spaces;
        int carried;
        bool celebrating;
        const char* button;
        std::vector<std::string> requests;
        std::size_t tips;
    };
    // The hold decides first: 40 of 40 refuses a purchase and an empty hold refuses a sale, each
    // with one message and no request. A single free unit, 40 of 41, is enough to ask. The trade
    // button sends its request even with a full hold, since selling can make the room.
    const Case cases[] = {
        {"full cargo: no purchase", 40, 40, false, "_allPurchaseBtn", {}, 1},
        {"one free unit: the token test lets it go", 41, 40, false, "_allPurchaseBtn", {"exchangeAutoPurchaseEvent 7"}, 0},
        {"celebrating: straight to the server", 41, 40, true, "_allPurchaseBtn", {"exchangeAutoPurchaseEvent 7"}, 0},
        {"empty cargo: no sale", 40, 0, false, "_allSellBtn", {}, 1},
        {"a sale of the cargo", 40, 5, false, "_allSellBtn", {"exchangeAutoSellEvent"}, 0},
        {"trade without a test", 40, 40, false, "_autoExchangeBtn", {"exchangeAutoTradeEvent"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = 3;
        record->token_total = 5;
        game::model::MainModelLocator::getInstance()->coolDown->exchange(record);
        main()->harbor()->isCelebration = c.celebrating;
        shown(exchange(c.spaces, goods(301, 30), c.carried ? cargo(201, c.carried) : ""));
        sent.clear();
        // Messages of earlier cases may still be waiting, so what counts is the increase over this
        // number and not the number itself.
        const std::size_t before = resultsShown();
        // Turning one side into a string makes this compare the characters; two plain literals
        // would be compared by address.
        rt::Ref<game::components::Button> b = c.button == std::string("_allPurchaseBtn") ? tab->_allPurchaseBtn
                                              : c.button == std::string("_allSellBtn") ? tab->_allSellBtn
                                                                                       : tab->_autoExchangeBtn;
        b->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(resultsShown() - before, c.tips);
        tab->reset();
    }
}

TEST_F(ExchangeTabTest, TheRefreshCountDownAsksOnceAtItsEndAndLeavesNoListener) {
    const auto timers = game::utils::MyTimerManager::getInstance();
    tab->startup();
    sent.clear();
    // Setting the seconds starts the count-down on the shared timer under the tab's key. With 3
    // the end is reached after three ticks of one second.
    main()->refreshLeftSeconds(3);
    std::vector<std::string> shownTexts;
    EXPECT_TRUE(timers->hasEventListenerByKey(tab->getKey()));
    for (int i = 0; i < 3; ++i) {
        // The text is noted before each tick, and a hidden one as "-", so the list holds what a
        // player would have seen in each of the three seconds.
        shownTexts.push_back(tab->_refreshLeftTimeText->visible() ? text(tab->_refreshLeftTimeText) : "-");
        advance(1000);
    }
    EXPECT_EQ(shownTexts.size(), 3u);
    EXPECT_NE(shownTexts[0], shownTexts[1]);
    // One request over the whole count-down, posted when it reaches 0; the listener is gone by
    // then as well, so later ticks cannot ask again.
    EXPECT_EQ(sent, (std::vector<std::string>{"exchangeGetInfoEvent"}));
    EXPECT_EQ(tab->refreshLeftTime(), 0);
    EXPECT_FALSE(tab->_refreshLeftTimeText->visible());
    EXPECT_FALSE(timers->hasEventListenerByKey(tab->getKey()));

    // Hidden, a new value still counts down and asks.
    tab->reset();
    sent.clear();
    // The reset hides the tab but does not cut its link to the model, so two more seconds end in a
    // request just as they did before.
    main()->refreshLeftSeconds(2);
    advance(2000);
    EXPECT_EQ(sent, (std::vector<std::string>{"exchangeGetInfoEvent"}));
    EXPECT_FALSE(timers->hasEventListenerByKey(tab->getKey()));

    // 0 only hides the text.
    main()->refreshLeftSeconds(5);
    EXPECT_TRUE(tab->_refreshLeftTimeText->visible());
    // Taking the value to 0 by hand is not the same as counting down to it: the text goes, but the
    // timer entry stays, as the last check shows.
    main()->refreshLeftSeconds(0);
    EXPECT_FALSE(tab->_refreshLeftTimeText->visible());
    EXPECT_TRUE(timers->hasEventListenerByKey(tab->getKey()));

    // The key goes with the tab.
    tab = nullptr;
    // The key is written out because the tab that could name it is gone. A leftover entry would
    // keep the timer calling into a released tab.
    EXPECT_FALSE(timers->hasEventListenerByKey(u"exchangeTabRefreshLeftTime"));
}

TEST_F(ExchangeTabTest, TokensAndTheirBuyButton) {
    struct Case {
        const char* name;
        std::uint32_t tokens, total, price;
        const char* shownText;
        bool buyButton;
    };
    // The buy button needs all three at once: no tokens left, a total above 0 and a price above 0.
    // Changing any one of them, as each of the other rows does, hides it.
    const Case cases[] = {
        {"used up, can be bought", 0, 5, 20, "0/5", true},
        {"used up, not for sale", 0, 5, 0, "0/5", false},
        {"some left", 2, 5, 20, "2/5", false},
        {"no tokens at all", 0, 0, 20, "0/0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = c.tokens;
        record->token_total = c.total;
        record->token_price = c.price;
        // The tab is not started in this test, so its token text and button follow the model from
        // the moment the tab is made.
        game::model::MainModelLocator::getInstance()->coolDown->exchange(record);
        EXPECT_EQ(text(tab->_limitNum), c.shownText);
        EXPECT_EQ(tab->clearToken->visible(), c.buyButton);
        // The button stands 5 beyond the end of the written text, not of the field, so its place
        // moves with the number of digits and has to be set after the text.
        if (c.buyButton) { EXPECT_EQ(tab->clearToken->x(), tab->_limitNum->x() + tab->_limitNum->textWidth() + 5); }
    }
}

TEST_F(ExchangeTabTest, TheGuidePointsAndStep) {
    // A purchase button at x 100, width 60, y 300: (100 + 30 - 4, 300).
    const auto p = tab->getAutoPurchaseBtnPoint();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 100 + tab->_allPurchaseBtn->width() / 2 - 4);
    EXPECT_EQ(p->y, 300);
    // The exact number holds only if the button took the layout's width: 100 + 30 - 4 = 126. With
    // a skin of another width only the formula above applies.
    if (tab->_allPurchaseBtn->width() == 60) { EXPECT_EQ(p->x, 126); }
    // The exchange window open on the tab in the city, the guide's target on it: the tab's new
    // information (specialties left, an empty hold) moves the arrow to its purchase button.
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(30, "2", "exchangeTab");
    main()->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    auto record = rt::make<rt::DynObject>();
    record->set(u"instance", rt::Value(rt::Ref<rt::Object>(rt::make<TradingWindow>(tab))));
    record->set(u"panelName", rt::Value(u"exchangeTab"));
    main()->nowPanelName(u"exchangeTab");
    main()->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    // Both delays of the guide pass before the information changes, so its first look at the
    // window is over and the next move belongs to the change.
    advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
    guide.take();
    // Goods on offer and nothing in the hold is the state in which the guide should point at
    // buying.
    shown(exchange(100, goods(301, 30), ""));
    advance(GuideManager::OPERATE_DELAY_MS);
    // The expected place is made from the point asked for earlier, so the test stays right if the
    // button's width changes.
    EXPECT_EQ(guide.operated(), "guideOperate:" + rt::numberToString(p->x).toUtf8() + "," +
                                    rt::numberToString(p->y).toUtf8() + "|040244|3|2");
    // Switched off by hand first, so the true value found afterwards can only have been set by the
    // reset.
    game::module::guide::GuideManager::getInstance()->canShowGuide = false;
    tab->reset();
    EXPECT_TRUE(game::module::guide::GuideManager::getInstance()->canShowGuide);
}

}  // namespace
