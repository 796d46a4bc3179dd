// The shipyard's market tab: the pages of the offers less the owned designs, the empty-market
// notice and its buttons, grey offers above the role's level, the detail of the selected offer,
// the buy checks in their order, the pay panel in coins or gold and the purchase it confirms,
// and the request, cancel and pointer events of a visit. The ship cell's own rules (level,
// status, enhancement clip) are here too, as the market draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipBuyEvent.h"
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/InputDriver.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/GBox.h"
#include "support/FeedbackLog.h"

namespace {

using game::module::shipyard::ShipItem;
using game::module::shipyard::shipbuilding::ShipBuildingTab;
using game::vo::shipyard::ShipSimpleVO;

// The defaults describe an offer the fixture's role can buy: level 1 against its 10, and 1000
// coins against its 5000. Tests fill the fields by position, so {5, 3, 1, 1000, 77} is id, rarity,
// level, price, golds. Changing the order here would silently change those cases.
struct Offer {
    std::uint32_t ship_id;
    std::uint32_t rare = 2;
    // The role level the offer asks for. An equal level is enough.
    std::uint32_t prev_level = 1;
    std::uint32_t price = 1000;
    std::uint32_t golds = 50;
    // "EXISTS" marks a design the role already owns, and the buy check refuses it.
    const char16_t* status = u"";
};

// Puts a real tab on the stage over the shared models, with a role of level 10 and 5000 coins and
// no ships owned. Events on the shipyard channel are kept in sent as short strings, so their order
// can be checked along with their content.
class ShipBuildingTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The tab is built from this layout, so it has to be assigned before the tab is made. The
        // position of buyBtn, 300 and 400, returns in the guide point test.
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipBuilding>
            <text name="nameText"/><text name="tejiText"/><text name="priceText"/><text name="sailorText"/>
            <text name="supplyText"/><text name="speedText"/><text name="attackText"/><text name="defendText"/>
            <text name="buyInfoText"/><text name="warningText"/>
            <button style="button1" name="buyBtn" property='{"x": 300, "y": 400}'/>
            <button style="button1" name="cancelBtn" property='{"x": 400, "y": 400}'/>
            <button style="button1" name="embattleBtn" property='{"x": 500, "y": 400}'/>
            <list property='{"x": 10, "y": 10}'/></shipBuilding></Shipyard>)");
        // Each text is its own id in brackets, so an assertion shows which message was chosen,
        // whatever its wording. Those with {0} also show the value filled in, as in "[380039 11]".
        for (const char* id : {"380004", "380005", "380092", "710067", "710068"})
            setText(id, std::string("[") + id + "]");
        setText("380040", "[380040 {0}]");
        setText("380039", "[380039 {0}]");
        setText("380017", "[380017 {0}]");
        setText("380044", "[380044 {0}]");
        setText("380084", "[380084 {0}]");
        main = game::model::MainModelLocator::getInstance()->main;
        // The role is held by both the fixture and the model, so a test can change its coins
        // afterwards and the tab sees the new amount. The setter below matters when the role had
        // to be made here.
        role = main->role() ? main->role() : rt::make<game::vo::main::RoleVO>();
        role->level = 10;
        role->coins = 5000;
        main->role(role);
        // An empty fleet, so that no offer is left out as owned until a test calls own().
        main->ships(rt::make<game::utils::HashMap>());
        market = game::model::ShipyardModelLocator::getInstance()->sellShips;
        tab = rt::make<ShipBuildingTab>();
        stage()->addChild(tab);
        const auto& channel =
            game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        using namespace game::events::shipyard::shipbuilding;
        // The listeners are registered under this fixture and the name "sent", the same pair
        // TearDown uses to remove them.
        channel->addEventListener(ShipsEvent::EVENT_ID, this, u"sent", [this](rt::Event&) { sent.push_back("ships"); });
        channel->addEventListener(ShipBuyEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("buy " + std::to_string(static_cast<ShipBuyEvent&>(e).shipID));
        });
        channel->addEventListener(game::events::core::CloseEvent::CLOSE, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("close"); });
    }
    void TearDown() override {
        const auto& channel =
            game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        using namespace game::events::shipyard::shipbuilding;
        // The handlers capture the fixture and the channel outlives it, so they must be gone
        // before the fixture is destroyed. A type added in SetUp has to be added to this list too.
        for (const char16_t* type : {ShipsEvent::EVENT_ID, ShipBuyEvent::EVENT_ID, game::events::core::CloseEvent::CLOSE})
            channel->removeEventListener(type, this, u"sent");
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    // The title and the name come from the id: ship 4 is titled "Ship 4" and named "s4", and the
    // ship cell builds its picture address from the name. The 300 sailors and the speed of 17 are
    // the values the detail test looks for.
    static rt::Ref<ShipSimpleVO> ship(const Offer& o) {
        auto s = rt::make<ShipSimpleVO>();
        s->ship_id = o.ship_id;
        s->title = rt::String::fromUtf8("Ship " + std::to_string(o.ship_id));
        s->name = u"s" + rt::numberToString(o.ship_id);
        s->rare = o.rare;
        s->prev_level = o.prev_level;
        s->price = o.price;
        s->golds = o.golds;
        s->status = o.status;
        s->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
        s->shipBase->sailors = 300;
        s->shipBase->speed = 17;
        return s;
    }
    static rt::Ref<game::utils::HashMap> offers(const std::vector<Offer>& list) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& o : list) map->add(rt::Value(ship(o)));
        return map;
    }
    // The ids run from 1 to n, so an offer's id is also its place in the list.
    static std::vector<Offer> numbered(int n) {
        std::vector<Offer> out;
        for (int i = 1; i <= n; ++i) out.push_back({static_cast<std::uint32_t>(i)});
        return out;
    }
    // Owned ships get a role id such as "r3" that no offer has, so an offer can be matched to the
    // fleet only by its ship_id.
    void own(std::initializer_list<std::uint32_t> ids) {
        auto map = rt::make<game::utils::HashMap>();
        for (auto id : ids) {
            auto s = ship({id});
            s->role_ship_id = u"r" + rt::numberToString(id);
            map->add(rt::Value(s));
        }
        main->ships(map);
    }
    // A hidden tab does not draw a new list, so a test has to open the tab before it sets one. The
    // wait lets the showing finish.
    void open() {
        tab->show();
        advance(400);
    }
    // Reads the cells actually drawn, so the result covers the current page and not the whole
    // market. Children that are not ship cells are skipped.
    std::vector<std::uint32_t> listed() const {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto cell = rt::as<ShipItem>(tab->list()->getChildAt(i)))
                out.push_back(cell->data().as<ShipSimpleVO>()->ship_id);
        return out;
    }
    // Calls the handler directly instead of clicking the button, so the checks are reached whether
    // or not the button can be clicked at that moment.
    void buy() {
        tab->acceptHandler(*rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::vo::main::RoleVO> role;
    rt::Ref<game::vo::shipyard::ShipsVO> market;
    rt::Ref<ShipBuildingTab> tab;
    std::vector<std::string> sent;
};

TEST_F(ShipBuildingTabTest, PagesOffersLessOwnedDesignsAndTheEmptyNotice) {
    // A page holds six offers and is counted after the owned designs are taken out: seven offers
    // make two pages, but seven with number 3 owned make one. With nothing left there is still one
    // page, not zero.
    struct Case {
        const char* name;
        int offers;
        std::initializer_list<std::uint32_t> owned;
        int pages;
        std::vector<std::uint32_t> firstPage;
        bool warning;
    } cases[] = {
        {"seven offers", 7, {}, 2, {1, 2, 3, 4, 5, 6}, false},
        {"six offers", 6, {}, 1, {1, 2, 3, 4, 5, 6}, false},
        {"seven, one owned: six", 7, {3}, 1, {1, 2, 4, 5, 6, 7}, false},
        {"every offer owned", 2, {1, 2}, 1, {}, true},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fleet goes in before the list, as the pages expected below already leave its designs
        // out.
        own(c.owned);
        tab->setList(offers(numbered(c.offers)));
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        // A new list starts again at page 1, however many pages the last one had.
        EXPECT_EQ(tab->page()->currentPage(), 1);
        EXPECT_EQ(listed(), c.firstPage);
        EXPECT_EQ(tab->warningText->visible(), c.warning);
        EXPECT_EQ(tab->buyBtn->visible(), !c.warning);
        EXPECT_EQ(tab->embattleBtn->visible(), !c.warning);
        // The first offer is selected and shown.
        if (c.firstPage.empty()) {
            // With every offer owned there is nothing to select, so the texts of the case before
            // must have been wiped.
            EXPECT_EQ(tab->nameText->text(), u"");
            EXPECT_EQ(tab->sailorText->text(), u"");
        } else {
            ASSERT_TRUE(market->selectedShip());
            EXPECT_EQ(market->selectedShip()->ship_id, c.firstPage.front());
        }
    }
    // An empty or missing list: the notice, nothing selected, the buttons as they were.
    own({});
    // The last case hid the buttons. Two offers nobody owns bring them back, so the check in the
    // loop starts from visible buttons.
    tab->setList(offers(numbered(2)));
    // An empty map and a null one must come to the same result.
    for (const auto& empty : {rt::make<game::utils::HashMap>(), rt::Ref<game::utils::HashMap>()}) {
        tab->setList(empty);
        EXPECT_TRUE(tab->warningText->visible());
        EXPECT_FALSE(market->selectedShip());
        EXPECT_EQ(tab->list()->numChildren(), 0);
        // Unlike the case where all offers are owned, which hides the buttons, an empty list
        // leaves them as they were.
        EXPECT_TRUE(tab->buyBtn->visible());
    }
}

TEST_F(ShipBuildingTabTest, PageFlipSelectsItsFirstOfferAndOffersAboveTheLevelAreGrey) {
    auto list = numbered(8);
    // Index 6 is ship 7, the first on the second page. Ship 8 asks for exactly the role's level
    // and so stays in colour.
    list[6].prev_level = 11;  // above the role's 10
    list[7].prev_level = 10;
    open();
    tab->setList(offers(list));
    for (int i = 0; i < tab->list()->numChildren(); ++i) EXPECT_TRUE(tab->list()->getChildAt(i)->filterList().empty());
    // The flip is sent as the page control's own event, so the test does not depend on where its
    // arrows are drawn.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{7, 8}));
    ASSERT_TRUE(market->selectedShip());
    // The flip moves the selection as well. Ship 7 is taken although it is grey: the level stops
    // the purchase, not the look at the offer.
    EXPECT_EQ(market->selectedShip()->ship_id, 7u);
    EXPECT_EQ(tab->nameText->text(), u"Ship 7");
    EXPECT_EQ(tab->buyInfoText->text(), u"[380039 11]");
    // One filter on the cell is the grey look. A cell in colour has none.
    EXPECT_EQ(tab->list()->getChildAt(0)->filterList().size(), 1u);
    EXPECT_TRUE(tab->list()->getChildAt(1)->filterList().empty());
}

TEST_F(ShipBuildingTabTest, TheDetailOfTheSelectedOffer) {
    // By position: id 4, rarity 3, level 1, price 123456.
    auto offer = ship({4, 3, 1, 123456});
    auto space = rt::make<game::vo::shipyard::ShipSpaceVO>();
    space->category = game::vo::shipyard::ShipSpaceVO::SAILOR;
    offer->spaces = rt::make<game::utils::HashMap>();
    offer->spaces->add(rt::Value(space));
    auto map = rt::make<game::utils::HashMap>();
    map->add(rt::Value(offer));
    // A second offer, so that there is an unselected cell to compare the mark with.
    map->add(rt::Value(ship({5})));
    open();
    tab->setList(map);
    EXPECT_EQ(tab->nameText->text(), u"Ship 4");
    EXPECT_EQ(tab->sailorText->text(), u"300");
    EXPECT_EQ(tab->speedText->text(), u"17");
    // The tip on the price carries the whole number.
    EXPECT_EQ(tab->priceText->toolTip(), u"[380084 123456]");
    EXPECT_EQ(tab->buyInfoText->text(), u"");
    EXPECT_EQ(tab->spaceList()->numChildren(), 1);
    // Only the shown offer's cell carries the mark.
    auto first = rt::as<ShipItem>(tab->list()->getChildAt(0)), second = rt::as<ShipItem>(tab->list()->getChildAt(1));
    EXPECT_TRUE(first->bg2->visible());
    EXPECT_FALSE(second->bg2->visible());
    // No selection: everything empties.
    market->selectedShip(nullptr);
    EXPECT_EQ(tab->nameText->text(), u"");
    EXPECT_EQ(tab->sailorText->text(), u"");
    EXPECT_EQ(tab->spaceList()->numChildren(), 0);
}

TEST_F(ShipBuildingTabTest, BuyChecksInOrderThenThePayPanelInCoinsOrGold) {
    testsupport::FeedbackLog feedback;
    open();
    sent.clear();
    // The checks run in the order selection, ownership, level, and only then are the coins looked
    // at. The second row breaks two rules, owned and level 20 against 10, and must report the
    // ownership.
    struct Case {
        const char* name;
        bool selected;
        Offer offer;
        double coins;
        const char* tip;      // "" none
        // 2 is payment in coins and 1 in gold. Coins are taken when they cover the price, so 1000
        // for 1000 still pays in coins and 999 turns to gold.
        std::uint32_t pay;    // 0 no panel; else the pay type
        // The colour follows the rarity. Rarities 0 and 1 share 000000.
        const char* colour;   // of the name in the panel's text
    } cases[] = {
        {"nothing selected", false, {1}, 5000, "[380005]", 0, ""},
        {"owned, even above the level", true, {2, 2, 20, 1000, 50, u"EXISTS"}, 5000, "[380004]", 0, ""},
        {"above the level", true, {3, 2, 11}, 5000, "[380040 11]", 0, ""},
        {"exactly the price in coins", true, {4, 2, 1, 1000}, 1000, "", 2, "36c411"},
        {"one coin short: gold", true, {5, 3, 1, 1000, 77}, 999, "", 1, "00a2ff"},
        {"rare 0 coloured as 11", true, {6, 0, 1, 10}, 5000, "", 2, "000000"},
        {"rare 1 coloured as 11", true, {7, 1, 1, 10}, 5000, "", 2, "000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A panel left open by the row before would make a refused purchase look as if it had
        // opened one, so it is closed and given time to go.
        if (auto pay = game::module::PayPanel::existing()) pay->closePanel();
        advance(1000);
        feedback.lines.clear();
        role->coins = c.coins;
        tab->setList(c.selected ? offers({c.offer}) : nullptr);
        // For the row without a selection the cells are emptied along with the tab's list, so
        // neither can supply an offer.
        if (!c.selected) tab->list()->setData(nullptr);
        buy();
        // Looks at the first character: an empty string means that no message is expected.
        if (*c.tip)
            EXPECT_EQ(feedback.lines, (std::vector<std::string>{std::string("feedback:") + c.tip + "|"}));
        else
            EXPECT_TRUE(feedback.lines.empty());
        auto pay = game::module::PayPanel::existing();
        // A closed panel may still exist, so its presence alone does not prove that it is open.
        const bool shown = pay && pay->isShow();
        EXPECT_EQ(shown, c.pay != 0);
        // If the panel and the expectation disagree, the line above has already reported it.
        // Leaving here keeps a null panel from being read.
        if (!shown || !c.pay) continue;
        const rt::String info = pay->infoText->htmlText();
        // The text is searched only up to the space after the id, because what is filled in after
        // it carries the coloured name.
        EXPECT_NE(info.toUtf8().find(c.pay == 2 ? "[380017 " : "[380044 "), std::string::npos) << info.toUtf8();
        EXPECT_NE(info.toUtf8().find(std::string("#") + c.colour), std::string::npos) << info.toUtf8();
        EXPECT_EQ(pay->line13HBox->visible(), c.pay == 2);  // the coins line
        EXPECT_EQ(pay->line11HBox->visible(), c.pay == 1);  // the gold line
        // The amount belongs to the way of paying: the row that is one coin short shows its 77
        // golds, not the price of 1000.
        EXPECT_EQ(pay->goldText1->text(), c.pay == 2 ? rt::numberToString(c.offer.price)
                                                     : rt::numberToString(c.offer.golds));
    }
    // Four of the seven rows open the panel. The three refused ones must not reach the guide.
    EXPECT_EQ(game::module::guide::GuideShipYardManager::getInstance()->buyConfirmPanelCalls(), 4);
    // Opening the panel is not yet a purchase. Nothing is sent until it is confirmed.
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShipBuildingTabTest, TheConfirmedPanelBuysTheSelectedOffer) {
    open();
    // Opening the tab has already recorded "ships". Without it the last check can ask for exactly
    // one entry.
    sent.clear();
    tab->setList(offers({{4}, {9}}));
    // The second offer is chosen because the first is selected by default. "buy 9" therefore
    // proves that the selection is what gets bought.
    tab->list()->setSelectedIndex(1);
    buy();
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    input().clickOn(*pay->okBtn);
    advance(1000);
    EXPECT_EQ(sent, (std::vector<std::string>{"buy 9"}));
}

TEST_F(ShipBuildingTabTest, AVisitAsksForTheListAndItsButtonsCloseAndLeaveEverythingEmpty) {
    open();
    // One request per visit. A second one would make the list longer and fail here.
    EXPECT_EQ(sent, (std::vector<std::string>{"ships"}));
    // The market reply drives the list through the model.
    market->shipList->showList(offers(numbered(3)));
    EXPECT_EQ(listed().size(), 3u);
    input().clickOn(*tab->list()->getChildAt(2));
    ASSERT_TRUE(market->selectedShip());
    EXPECT_EQ(market->selectedShip()->ship_id, 3u);
    input().clickOn(*tab->cancelBtn);
    // The request from the opening is still in the record, so only the last entry is looked at.
    EXPECT_EQ(sent.back(), "close");
    // The cancel button asks for the closing by event. The hiding itself is done by the test, in
    // place of whoever handles that event.
    tab->hide();
    advance(400);
    // Hiding clears the shared selection as well as the tab's own contents, so the next visit does
    // not start with an old offer.
    EXPECT_FALSE(market->selectedShip());
    EXPECT_EQ(tab->list()->numChildren(), 0);
    EXPECT_FALSE(tab->buyBtn->visible());
    // Hidden: a new list is not drawn.
    market->shipList->showList(offers(numbered(4)));
    // The model still takes the new list, but the hidden tab must not react to it.
    EXPECT_EQ(tab->list()->numChildren(), 0);
}

TEST_F(ShipBuildingTabTest, TheShipCell) {
    // A route takes precedence over a slot when a ship has both, and level 0 leaves the level text
    // empty. The enhancement clip needs two things together: time left, and the enhancement tab as
    // the current panel. The last two rows each take one of them away.
    struct Case {
        const char* name;
        std::uint32_t level, slot, route, timeLeft;
        const char16_t* panel;
        const char* levelText;
        const char* status;
        bool movie;
    } cases[] = {
        {"level 0", 0, 0, 0, 0, u"", "", "", false},
        {"level 12 on a slot", 12, 2, 0, 0, u"", "12", "[710067]", false},
        {"a slot and a route: the route", 3, 2, 5, 0, u"", "3", "[710068]", false},
        {"a run on the enhancement tab", 3, 0, 0, 60, game::common::WindowName::FLEET_ENHANCE_TAB, "3", "", true},
        {"a run elsewhere", 3, 0, 0, 60, u"formationTab", "3", "", false},
        {"no run on the enhancement tab", 3, 0, 0, 0, game::common::WindowName::FLEET_ENHANCE_TAB, "3", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = ship({1});
        s->level = c.level;
        s->slot = c.slot;
        s->route_id = c.route;
        s->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
        s->shipEnhance->time_left = c.timeLeft;
        // The panel name is set before the cell gets its ship, so it is in place when the cell is
        // drawn.
        main->nowPanelName(c.panel);
        // A new cell for each row, so a clip started in one case cannot carry over to the next.
        auto cell = rt::make<ShipItem>();
        cell->setData(rt::Value(s));
        EXPECT_EQ(cell->levelText->text().toUtf8(), c.levelText);
        EXPECT_EQ(cell->statusText->text().toUtf8(), c.status);
        EXPECT_EQ(cell->enhanceMovie->visible(), c.movie);
        // A hidden clip must also stand on its first frame. For a visible one the frame is left
        // open, since it may be playing.
        if (!c.movie) { EXPECT_EQ(cell->enhanceMovie->currentFrame(), 1); }
        ASSERT_TRUE(cell->shipIcon);
        // The picture address is made from the ship's name, here "s1", followed by "_50".
        EXPECT_NE(cell->shipIcon->url().toUtf8().find("s1_50"), std::string::npos) << cell->shipIcon->url().toUtf8();
        EXPECT_EQ(cell->shipIcon->parent().get(), cell.get());
    }
}

TEST_F(ShipBuildingTabTest, TheCabinCell) {
    using game::module::shipyard::ShipSpace;
    using game::vo::shipyard::ShipSpaceVO;
    // The cabin cells take their pictures from this layout, so it replaces the one from SetUp. The
    // tab is already built by now and keeps what it has.
    game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipBuilding>
        <shuishoucang view="test.Cabin"/><huocang view="test.Cabin"/></shipBuilding></Shipyard>)");
    defineSymbols(R"([{"name": "test.Cabin", "kind": "MovieClip", "bounds": [0, 0, 40, 40]}])");
    setText("380212", "SAILOR");
    setText("380215", "CARGO");
    auto selected = ship({1});
    selected->spaces = rt::make<game::utils::HashMap>();
    // The picture and the tip are independent: a category without a picture still has its tip, and
    // a cabin without a selected ship still has its picture.
    struct Case {
        const char* name;
        const char16_t* category;
        bool selectedShip;
        int icons;
        bool tip;
    } cases[] = {
        {"a sailor cabin of the selected ship", ShipSpaceVO::SAILOR, true, 1, true},
        {"no selected ship: no tip", ShipSpaceVO::CARGO, false, 1, false},
        {"another category: no icon, the tip still", u"GALLEY", true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the selection in the main model, not the market's selected offer, and the
        // cabin's tip follows it.
        main->selectShip(c.selectedShip ? selected : nullptr);
        auto space = rt::make<ShipSpaceVO>();
        space->category = c.category;
        auto cell = rt::make<ShipSpace>();
        cell->setData(rt::Value(space));
        // The picture is the cell's one child, so the number of children tells whether it was
        // found.
        EXPECT_EQ(cell->numChildren(), c.icons);
        const rt::String tip = game::utils::ToolTipUtil::getInstance(cell)->toolTip();
        // The expected tip comes from the same getSpaceIntro, so this checks that the ship's text
        // reaches the cell, not how it is worded.
        EXPECT_EQ(tip, c.tip ? selected->getSpaceIntro(c.category) : rt::String());
    }
    // A click selects the cell in its list.
    auto list = rt::make<game::components::velmarComponents::List>(4, 5, &ShipSpace::staticClassInfo(), 5, 5);
    // The list has to be on the stage for a click to reach its cells.
    stage()->addChild(list);
    auto spaces = rt::make<game::utils::HashMap>();
    // Both cabins have the same category, so only the cabin object itself can tell which one the
    // click selected.
    for (std::uint32_t id : {1u, 2u}) {
        auto space = rt::make<ShipSpaceVO>();
        space->space_id = id;
        space->category = ShipSpaceVO::SAILOR;
        spaces->add(rt::Value(space));
    }
    list->setData(spaces);
    input().clickOn(*list->getChildAt(1));
    EXPECT_EQ(list->selectedItem().as<ShipSpaceVO>(), spaces->getValueByIndex(1).as<ShipSpaceVO>());
}

TEST_F(ShipBuildingTabTest, TheBuyButtonsGuidePoint) {
    // The offsets of 100 and 50 show that the point includes the tab's own position and is not
    // relative to the tab.
    tab->setX(100);
    tab->setY(50);
    const auto p = tab->getBuyBtnPoint();
    ASSERT_TRUE(p);
    // The tab's 100, the button's 300, half its width, less 4: a button 80 wide would give 436.
    // The height is the button's upper edge, 50 + 400.
    EXPECT_EQ(p->x, 100 + 300 + tab->buyBtn->width() / 2 - 4);
    EXPECT_EQ(p->y, 50 + 400);
}

TEST_F(ShipBuildingTabTest, ADestroyedTabLeavesNothingBehind) {
    open();
    tab->setList(offers(numbered(3)));
    stage()->removeChild(tab);
    // Leaves neither the stage nor the fixture holding the tab, so a listener it failed to remove
    // would now be called on a dead object.
    tab = nullptr;
    // The market model outlives the tab. A new list and a new selection go through the two paths
    // the tab listened to.
    market->shipList->showList(offers(numbered(2)));
    market->selectedShip(ship({1}));
    advance(1000);
    // There is no value to compare: the test passes if the changes and the time run after them end
    // without a crash.
    SUCCEED();
}

}  // namespace
