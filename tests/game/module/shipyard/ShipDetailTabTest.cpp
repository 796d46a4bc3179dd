// The shipyard's detail tab: pages that survive a new ship list and a visit that starts on page
// 1, the shown ship with its level, experience and sale price, the option menu on a second click,
// the sale's refusal, confirmation text and funnel marker, and what the sale reply leaves shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/commands/shipyard/ShipSellCommand.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/components/Button.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/SeenViews.h"

namespace {

using game::module::shipyard::ShipItem;
using game::module::shipyard::shipDetail::ShipDetailTab;
using game::vo::shipyard::ShipSimpleVO;

// Each test drives a real tab on the stage and checks it against the main model, which the fixture
// shares with it. Ships go in through the model's `ships` setter, and the tab reacts without being
// called. A sale goes out as a ShipSellEvent on the MAIN dispatcher, which the fixture only
// records. The reply is fed in by hand through `saleConfirmed`, so a test can look at the state
// between the request and its answer. `advance` must follow whatever opens or closes a window
// before the outcome is checked.
class ShipDetailTabTest : public WindowFixture {
protected:
    // The layout, symbols, alert style and texts have to be in place before the tab is made and
    // shown. The main model and the guide manager are singletons that outlive a test, so the
    // selection, the ships and `sellShip` are set afresh here; the sale test relies on the marker
    // starting empty.
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipDetailTab>
            <displayObject view="test.Coins" name="coinsIcon"/>
            <text name="nameText"/><text name="tejiText"/><text name="levelText"/><text name="priceText"/>
            <text name="maxCargoText" property='{"x": 620, "y": 185}'/>
            <button style="button1" name="sellBtn" property='{"x": 480, "y": 410}'/>
            <button style="button1" name="cancelBtn" property='{"x": 570, "y": 410}'/>
            <armor property='{"x": 560, "y": 95}'/><artillery property='{"x": 620, "y": 95}'/>
            <shipList property='{"x": 10, "y": 40}'/></shipDetailTab></Shipyard>)");
        defineSymbols(R"([{"name": "test.{Coins,AlertBg}", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        setText("380023", "[380023]");
        setText("380084", "[380084 {0}]");
        setText("610040", "Sell {0}?");
        setText("380101", "Price:");
        main = game::model::MainModelLocator::getInstance()->main;
        main->selectShip(nullptr);
        main->ships(fleet(3));
        game::utils::GoogleGuideManager::getInstance()->sellShip = u"";
        tab = rt::make<ShipDetailTab>();
        stage()->addChild(tab);
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::shipyard::shipbuilding::ShipSellEvent::EVENT_ID, this, u"sell",
                               [this](rt::Event& e) {
                                   sold.push_back(static_cast<game::events::shipyard::shipbuilding::ShipSellEvent&>(e)
                                                      .role_ship_id.toUtf8());
                               });
    }
    // The listener captures `this` and the dispatcher outlives the fixture, so it is removed under
    // the same owner and u"sell" key it was added with. The tab is released before the base class
    // takes down the window environment.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(game::events::shipyard::shipbuilding::ShipSellEvent::EVENT_ID, this, u"sell");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Level, experience and price come from different formulas, so a value shown in the wrong
    // field is noticed: ship 1 has 11, 100 and 1000, ship 3 has 13, 300 and 3000.
    static rt::Ref<ShipSimpleVO> ship(int n) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8("r" + std::to_string(n));
        s->title = rt::String::fromUtf8("Ship " + std::to_string(n));
        s->level = static_cast<std::uint32_t>(10 + n);
        s->experience = 100 * n;
        s->sell_price = 1000u * static_cast<std::uint32_t>(n);
        return s;
    }
    // Each call builds new ship objects with the same ids, so replacing a fleet with one of equal
    // size still changes every object. Ship n sits at index n - 1.
    static rt::Ref<game::utils::HashMap> fleet(int n) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 1; i <= n; ++i) map->add(rt::Value(ship(i)));
        return map;
    }
    void open() {
        tab->show();
        advance(400);
    }
    // The tab's own ship; `selected` reads the model's. Tests compare both because the two are
    // held separately and have to agree.
    std::string shown() const { return tab->selectShip() ? tab->selectShip()->role_ship_id.toUtf8() : "none"; }
    std::string selected() const { return main->selectShip() ? main->selectShip()->role_ship_id.toUtf8() : "none"; }
    // Sends the page control's event directly, so no page button has to be laid out or hit. Pages
    // count from 1.
    void flip(int page) {
        tab->shipPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, page));
    }
    // The option menu shown ("" when none shows); a ship's has its share, detail and sale.
    static constexpr const char* kShipMenu = "setDisplayShip_0,setDisplayShip_1,setDisplayShip_2";
    static std::string menu() { return testsupport::actionMenuLine(); }
    // Searches from the topmost child down, so the alert opened last is found first; null when
    // there is none.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Passes the button's value straight to the alert's close handler, then clears the alert so
    // that a later `alert()` can't find it again. The ASSERT leaves only this helper, so a test
    // carries on after a missing alert, with the failure recorded.
    void answer(const rt::String& button) {
        auto a = alert();
        ASSERT_TRUE(a);
        game::events::core::CloseEvent close(u"close", rt::Value(button));
        a->closeHandler(close);
        a->clear();
        advance(600);
    }
    // The sale command's reply for the ship, as the server confirms it.
    static void saleConfirmed(const std::string& id) {
        auto reply = rt::make<rt::DynObject>();
        reply->set(u"role_ship_id", rt::String::fromUtf8(id));
        // The local subclass exists only to make the inherited `result` callable from here.
        struct Sale : game::commands::shipyard::ShipSellCommand {
            using ShipSellCommand::result;
        };
        Sale().result(true, reply);
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<ShipDetailTab> tab;
    // Ids from the sale events in the order they were sent; a refused or cancelled sale must add
    // nothing.
    std::vector<std::string> sold;
};

// A page holds six ships, so eight make two pages: r1 to r6, then r7 and r8.
TEST_F(ShipDetailTabTest, APageSurvivesANewListAndAVisitStartsOnPageOne) {
    main->ships(fleet(8));
    open();
    EXPECT_EQ(shown(), "r1");
    EXPECT_EQ(tab->shipPage()->pageNum(), 2);
    flip(2);
    EXPECT_EQ(shown(), "r7");
    EXPECT_EQ(tab->list()->numChildren(), 2);
    // A new list of eight stays on page 2 and shows its first ship.
    main->ships(fleet(8));
    // The new fleet holds different objects, so r7 here is the new list's ship found again by its
    // place on the page, and the model's selection has to follow it.
    EXPECT_EQ(tab->shipPage()->currentPage(), 2);
    EXPECT_EQ(shown(), "r7");
    EXPECT_EQ(selected(), "r7");
    // An empty or missing list leaves everything as it was.
    for (const auto& empty : {rt::make<game::utils::HashMap>(), rt::Ref<game::utils::HashMap>()}) {
        // The first pass gives an empty map, the second a null reference; both must leave page 2
        // with its two entries.
        main->ships(empty);
        EXPECT_EQ(tab->list()->numChildren(), 2);
        EXPECT_EQ(shown(), "r7");
    }
    main->ships(fleet(8));
    // Hiding happens while page 2 is current, otherwise the return to page 1 below would prove
    // nothing. It also has to clear the model's selection, not just the tab's own display.
    tab->hide();
    advance(400);
    EXPECT_EQ(selected(), "none");
    EXPECT_EQ(tab->list()->numChildren(), 0);
    EXPECT_EQ(tab->nameText->text(), u"");
    // No fleet is set again before this, so the list must be refilled from the ships the model
    // still holds.
    open();
    EXPECT_EQ(tab->shipPage()->currentPage(), 1);
    EXPECT_EQ(shown(), "r1");
}

TEST_F(ShipDetailTabTest, TheShownShipWithItsLevelExperienceAndPriceAndTheOptionMenu) {
    open();
    EXPECT_EQ(tab->nameText->text(), u"Ship 1");
    EXPECT_EQ(tab->levelText->text(), u"11") << "the level, not the force";
    EXPECT_EQ(tab->tejiText->text(), u"100") << "the experience, not the blessings";
    // The sale price reaches the tip through the text's {0}, here 1000 for ship 1.
    EXPECT_EQ(tab->priceText->toolTip(), u"[380084 1000]");
    EXPECT_TRUE(tab->coinsIcon->visible());
    // `bg2` is the mark of the chosen entry, and only the shown ship's may be visible.
    EXPECT_TRUE(rt::as<ShipItem>(tab->list()->getChildAt(0))->bg2->visible());
    EXPECT_FALSE(rt::as<ShipItem>(tab->list()->getChildAt(1))->bg2->visible());

    // Opening already chose ship 1, so a single click on it counts as the second one and brings up
    // the menu.
    input().clickOn(*tab->list()->getChildAt(0));
    EXPECT_EQ(menu(), kShipMenu) << "a second click of the shown ship";
    // Clicking another ship closes the open menu and only selects; it takes one more click on that
    // ship to open its own menu.
    input().clickOn(*tab->list()->getChildAt(2));
    EXPECT_EQ(menu(), "");
    EXPECT_EQ(shown(), "r3");
    EXPECT_EQ(tab->levelText->text(), u"13");
    input().clickOn(*tab->list()->getChildAt(2));
    EXPECT_EQ(menu(), kShipMenu);
    // A click away from the list closes the menu.
    input().click(900, 580);
    EXPECT_EQ(menu(), "");

    // The selection is cleared in the model, not in the tab, so this also shows that the tab
    // follows the model.
    main->selectShip(nullptr);
    EXPECT_EQ(tab->priceText->text(), u"");
    EXPECT_FALSE(tab->coinsIcon->visible());
}

TEST_F(ShipDetailTabTest, TheSaleAndWhatItsReplyLeavesShown) {
    testsupport::FeedbackLog feedback;
    open();
    // A ship on a fleet slot or a trade route is refused.
    auto first = main->ships()->getValueByIndex(0).as<ShipSimpleVO>();
    // One value is nonzero in each pass, which proves that a slot or a route is enough by itself
    // to refuse the sale.
    for (auto [slot, route] : {std::pair{1u, 0u}, std::pair{0u, 4u}}) {
        feedback.lines.clear();
        first->slot = slot;
        first->route_id = route;
        input().clickOn(*tab->sellBtn);
        advance(600);
        EXPECT_EQ(feedback.lines, std::vector<std::string>{"feedback:[380023]|"});
        EXPECT_FALSE(alert());
    }
    // Both must be zero again, or the confirmations below would be refused too.
    first->slot = first->route_id = 0;

    // The confirmation names the ship in its rarity colour (1 as black); only OK sells.
    struct Case {
        std::uint32_t rare;
        const char* colour;
    } cases[] = {{1, "000000"}, {3, "00a2ff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rare);
        // The ship is changed in place with the tab open, so the colour must be read when the
        // button is clicked.
        first->rare = c.rare;
        input().clickOn(*tab->sellBtn);
        advance(600);
        ASSERT_TRUE(alert());
        const auto text = alert()->message().toUtf8();
        EXPECT_NE(text.find(std::string("#") + c.colour), std::string::npos) << text;
        EXPECT_NE(text.find("Ship 1"), std::string::npos) << text;
        EXPECT_NE(text.find("\nPrice: "), std::string::npos) << text;
        EXPECT_NE(text.find("0b7200"), std::string::npos) << text;
        // Cancelling closes this pass's alert, so the next pass can't mistake it for its own.
        answer(game::components::Alert::CANCEL());
    }
    // Two refusals and two cancelled confirmations have gone by; neither kind may send the event
    // or touch the marker.
    EXPECT_TRUE(sold.empty());
    EXPECT_EQ(game::utils::GoogleGuideManager::getInstance()->sellShip, u"");

    // Selling a middle ship shows the one that follows it; the last leaves the detail empty.
    input().clickOn(*tab->list()->getChildAt(1));
    input().clickOn(*tab->sellBtn);
    advance(600);
    answer(game::components::Alert::OK());
    EXPECT_EQ(sold, std::vector<std::string>{"r2"});
    // The marker is set once OK is answered, before any reply has come.
    EXPECT_EQ(game::utils::GoogleGuideManager::getInstance()->sellShip, u"2");
    saleConfirmed("r2");
    // With r2 gone the list is r1, r3, and r3 has moved into the freed index 1.
    EXPECT_EQ(tab->list()->numChildren(), 2);
    EXPECT_EQ(shown(), "r3");
    EXPECT_EQ(tab->nameText->text(), u"Ship 3");
    // Nothing follows r3, so no ship is shown although r1 is still listed; the tab doesn't fall
    // back to an earlier ship.
    saleConfirmed("r3");
    EXPECT_EQ(shown(), "none");
    EXPECT_EQ(tab->nameText->text(), u"");
    EXPECT_EQ(tab->list()->numChildren(), 1);
}

TEST_F(ShipDetailTabTest, AGoneTabLeavesNothingBehind) {
    open();
    // Ship 1 is already shown, so this click opens its menu and the tab goes away with the menu
    // still up.
    input().clickOn(*tab->list()->getChildAt(0));
    stage()->removeChild(tab);
    // Drops the fixture's own reference. The click, the two model changes and the elapsed time
    // that follow each reach something the tab had hooked into; the test has no expectations and
    // passes by getting through them.
    tab = nullptr;
    input().click(900, 580);
    main->ships(fleet(2));
    main->selectShip(nullptr);
    advance(1000);
}

}  // namespace
