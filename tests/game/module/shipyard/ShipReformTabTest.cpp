// The refit tab: the pages of the player's ships and the first ship of a visit, the selected
// ship's detail and its cabins sorted by category then VIP level, the cabin touch into the cabin
// space window's mode or a VIP tip, the automatic refit buttons, the ship option menu, the name
// plate into the detail panel, a refit reply's redraw, and a visit's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/components/Button.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SeenViews.h"
#include "support/TapPoint.h"

namespace {

using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
using game::module::shipyard::ShipItem;
using game::module::shipyard::ShipSpace;
using game::module::shipyard::reform::ShipReformTab;
using game::module::shipyard::reform::SpacesWindow;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;
using game::events::shipyard::reform::AutoReformPreviewEvent;

// Puts a refit tab on a stage, feeds it ships through the main model and checks what it lists,
// selects, opens and sends. The tests change main->ships() and main->selectShip() or click as a
// player would, then read the result back as short strings through listed(), cabins(), selected()
// and menu(). A test sets up its ships before open(), since showing the tab starts the visit that
// selects a ship. Events the tab sends on the shipyard channel gather in sent, in order of
// arrival.
class ShipReformTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // Texts with "{0}" keep their id in the result, so an expected line shows both which text
        // was used and its argument: "[380025 {0}]" with 3 becomes "[380025 3]".
        for (auto [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"380212", "SAILOR"}, {"380215", "ARTILLERY"}, {"380213", "SUPPLY"}, {"380214", "CARGO"},
                 {"380217", "EMPTY"}, {"380024", "[380024 {0}]"}, {"380025", "[380025 {0}]"}, {"420012", "[420012]"},
                 {"710069", "[710069]"}, {"390007", "A:"}, {"380009", "S:"}})
            setText(id, text);
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipReform>
              <nameBg view="test.Plate" property='{"x": 300, "y": 10}'/>
              <text name="nameText" property='{"x": 306, "y": 16}'/><text name="tejiText" property='{"x": 324, "y": 70}'/>
              <text name="attackText" property='{"x": 444, "y": 95, "width": 90}'/>
              <text name="defendText" property='{"x": 444, "y": 120, "width": 90}'/>
              <text name="speedText" property='{"x": 324, "y": 145, "width": 90}'/>
              <text name="sailorText" property='{"x": 324, "y": 95, "width": 90}'/>
              <text name="supplyText" property='{"x": 324, "y": 120, "width": 90}'/>
              <text name="shipInfoText" property='{"x": 300, "y": 175}'/>
              <text name="maxSailorText" property='{"x": 560, "y": 95, "width": 40}'/>
              <text name="maxArtillerText" property='{"x": 560, "y": 120, "width": 40}'/>
              <text name="maxSupplyText" property='{"x": 610, "y": 95, "width": 40}'/>
              <text name="maxCargoText" property='{"x": 610, "y": 120, "width": 40}'/>
              <button style="buyButton" name="embattleBtn" property='{"x": 300, "y": 400}'/>
              <button style="buyButton" name="tradeBtn" property='{"x": 370, "y": 400}'/>
              <button style="buyButton" name="formationBtn" property='{"x": 440, "y": 400}'/>
              <button style="buyButton" name="cancelBtn" property='{"x": 510, "y": 400}'/>
              <list property='{"x": 10, "y": 10}'/><imgList property='{"x": 300, "y": 200}'/>
              <page property='{"x": 60, "y": 300}'/>
            </shipReform><spacesWindow><imgList property='{"x": 10, "y": 10}'/></spacesWindow>
            <shipBuilding><shuishoucang view="test.Cabin"/><huocang view="test.Cabin"/>
              <wucang view="test.Cabin"/><paocang view="test.Cabin"/></shipBuilding></Shipyard>)");
        defineSymbols(R"([{"name": "test.{Cabin,Plate}", "kind": "MovieClip", "bounds": [0, 0, 40, 40]}])");
        main = game::model::MainModelLocator::getInstance()->main;
        // The cabin test relies on this level: a cabin of VIP 2 is within reach and one of VIP 3
        // is not.
        role()->vip = 2;
        // The main model comes from getInstance(), so a selection could be left over from before;
        // the tab has to start without one for the first ship to be picked.
        main->selectShip(nullptr);
        main->ships(fleet(3));
        tab = rt::make<ShipReformTab>();
        stage()->addChild(tab);
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        // The fixture and the key "sent" identify the listener, and TearDown needs the same pair
        // to remove it.
        channel->addEventListener(AutoReformPreviewEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<AutoReformPreviewEvent&>(e);
            sent.push_back("preview " + ev.role_ship_id.toUtf8() + " " + ev.autoType.toUtf8());
        });
        channel->addEventListener(game::events::core::CloseEvent::CLOSE, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("close"); });
    }
    void TearDown() override {
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        // The listeners capture this fixture, so they must be off the channel before it is
        // destroyed, or a later event would reach a dead object.
        for (const char16_t* type : {AutoReformPreviewEvent::EVENT_ID, game::events::core::CloseEvent::CLOSE})
            channel->removeEventListener(type, this, u"sent");
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    // A ship "r<id>" with one cabin of each category given, as "CATEGORY:vip".
    static rt::Ref<ShipSimpleVO> ship(int id, const std::vector<std::string>& cabins = {"SAILOR:0", "EMPTY:0"}) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8("r" + std::to_string(id));
        s->title = rt::String::fromUtf8("Ship " + std::to_string(id));
        s->name = u"s1";
        s->max_cargo_space = 4;
        // Attack sits on shipBase and sailors on shipAttribute, with different numbers, so the 120
        // and 300 seen on the tab show which of the two objects a text reads.
        s->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
        s->shipBase->attack = 120;
        s->shipAttribute = rt::make<game::vo::shipyard::ShipBaseVO>();
        s->shipAttribute->sailors = 300;
        s->spaces = rt::make<game::utils::HashMap>();
        // Space ids count from 1 in the order the cabins are given, whatever their category.
        int space = 0;
        for (const auto& c : cabins) {
            // Each entry needs its colon, with a number behind it: "SAILOR:2" splits into the
            // category SAILOR and the bare JSON number 2.
            const auto colon = c.find(':');
            s->spaces->add(rt::Value(ShipSpaceVO::getInstanceByObject(testsupport::json(
                R"({"space_id": )" + std::to_string(++space) + R"(, "category": ")" + c.substr(0, colon) +
                R"(", "vip": )" + c.substr(colon + 1) + "}"))));
        }
        return s;
    }
    static rt::Ref<game::utils::HashMap> fleet(int n) {
        auto map = rt::make<game::utils::HashMap>();
        // Ids run from 1 to n in map order, so position i holds "r<i+1>". Each call makes new ship
        // objects, even for ids used before.
        for (int i = 1; i <= n; ++i) map->add(rt::Value(ship(i)));
        return map;
    }
    void open() {
        tab->show();
        advance(400);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        // Children that are not ship cells are skipped, and the ids come from the cells' data, so
        // this is what the list holds and not what the model holds.
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto cell = rt::as<ShipItem>(tab->list()->getChildAt(i)))
                out.push_back(cell->data().as<ShipSimpleVO>()->role_ship_id.toUtf8());
        return out;
    }
    // The cabins shown, as "CATEGORY:vip".
    std::vector<std::string> cabins() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->spaceList()->numChildren(); ++i)
            if (auto cell = rt::as<ShipSpace>(tab->spaceList()->getChildAt(i))) {
                auto s = cell->data().as<ShipSpaceVO>();
                out.push_back(s->category.toUtf8() + ":" + std::to_string(s->vip));
            }
        return out;
    }
    std::string selected() const {
        // Reads the model's selection and not the tab's, so it also works after the tab is gone.
        auto s = main->selectShip();
        return s ? s->role_ship_id.toUtf8() : "none";
    }
    void touchShip(int index) {
        // The index counts cells of the current page and must be below the list's child count, as
        // the child is dereferenced unchecked.
        input().clickOn(*tab->list()->getChildAt(index));
        advance(100);
    }
    // The option menu shown ("" when none shows); a ship's has its share, detail and sale.
    static constexpr const char* kShipMenu = "setDisplayShip_0,setDisplayShip_1,setDisplayShip_2";
    static std::string menu() { return testsupport::actionMenuLine(); }
    static bool spacesWindowShown() {
        // A closed window may still exist, so being shown means having a parent as well.
        auto w = SpacesWindow::existing();
        return w && w->parent();
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<ShipReformTab> tab;
    std::vector<std::string> sent;
};

TEST_F(ShipReformTabTest, PagesOfTheShipsAndTheFirstShipOfAVisit) {
    open();
    EXPECT_EQ(selected(), "r1") << "a visit selects the first ship of the page";
    EXPECT_EQ(tab->nameText->text(), u"Ship 1");
    struct Case {
        // A page holds six ships and a started page counts: 6 ships fill one, 7 need a second, 12
        // still fit on two and 13 need a third.
        int ships, pages;
    } cases[] = {{6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ships);
        main->ships(fleet(c.ships));
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        // The first page is up in all four cases and each fleet has at least six ships, so the
        // page is full.
        EXPECT_EQ(tab->list()->numChildren(), 6);
        EXPECT_EQ(selected(), "r1") << "the selection is kept";
    }
    // Turning the page selects its first ship, exactly as a touch would.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 3));
    // Two full pages take r1 to r12, which leaves r13 alone on page 3.
    EXPECT_EQ(listed(), std::vector<std::string>{"r13"});
    EXPECT_EQ(selected(), "r13");
    EXPECT_EQ(tab->nameText->text(), u"Ship 13");
    // An empty or missing list only empties the list; the pager stays.
    for (const auto& empty : {rt::make<game::utils::HashMap>(), rt::Ref<game::utils::HashMap>()}) {
        main->ships(empty);
        EXPECT_EQ(tab->list()->numChildren(), 0);
        EXPECT_EQ(tab->page()->pageNum(), 3);
    }
    // The next visit starts again on the first ship of the page it is on.
    main->ships(fleet(13));
    // The 13 ships were put back just before, because the loop above ended on a null list and the
    // next visit needs a third page to return to.
    tab->hide();
    advance(400);
    // Hiding drops the selection in the model too, which is why the next visit has to choose a
    // ship again.
    EXPECT_EQ(selected(), "none");
    EXPECT_EQ(tab->list()->numChildren(), 0);
    open();
    // The page outlives the visit, so the ship selected is r13 and not r1.
    EXPECT_EQ(tab->page()->currentPage(), 3);
    EXPECT_EQ(selected(), "r13");
}

TEST_F(ShipReformTabTest, TheShownShipAndItsCabinsByCategoryThenVip) {
    auto map = rt::make<game::utils::HashMap>();
    // The order given differs from the sorted one on both keys: EMPTY:3 comes first but must end
    // last, and SAILOR:2 stands before SAILOR:0. CARGO:3 must stay ahead of EMPTY:0, which shows
    // that category outranks VIP level.
    map->add(rt::Value(ship(1, {"EMPTY:3", "CARGO:3", "SAILOR:2", "SAILOR:0", "ARTILLERY:1", "EMPTY:0", "SUPPLY:0"})));
    map->add(rt::Value(ship(2)));
    main->ships(map);
    open();
    EXPECT_EQ(cabins(), (std::vector<std::string>{"SAILOR:0", "SAILOR:2", "ARTILLERY:1", "SUPPLY:0", "CARGO:3",
                                                  "EMPTY:0", "EMPTY:3"}));
    EXPECT_EQ(tab->attackText->htmlText(), u"120");
    // The tip is the label text followed by the value, here "A:" from text 390007 and the attack
    // of 120.
    EXPECT_EQ(tab->attackText->toolTip(), u"A:120");
    EXPECT_EQ(tab->sailorText->toolTip(), u"S:300");
    EXPECT_EQ(tab->maxCargoText->text(), u"4");
    EXPECT_EQ(tab->shipInfoText->htmlText(), u"[710069]");
    auto first = rt::as<ShipItem>(tab->list()->getChildAt(0)), second = rt::as<ShipItem>(tab->list()->getChildAt(1));
    // The second background marks the selected ship's cell, so exactly one of these two is
    // visible.
    EXPECT_TRUE(first->bg2->visible());
    EXPECT_FALSE(second->bg2->visible());

    // A refit reply: the refitted ship in a new list at its old place, and selected.
    touchShip(1);
    // A new object with the id "r2" of the ship it replaces, so the tab must take up the new data
    // although the id is unchanged.
    auto refitted = ship(2, {"EMPTY:0", "CARGO:0", "SAILOR:0"});
    auto after = rt::make<game::utils::HashMap>();
    // The first ship stays the same object; only the second entry differs from the old list.
    after->add(map->getValueByIndex(0));
    after->add(rt::Value(refitted));
    // The selection is set before the list, so the refitted ship is already the selected one when
    // the tab redraws for the new list.
    main->selectShip(refitted);
    main->ships(after);
    // Both versions share an id, so the object itself is compared.
    EXPECT_EQ(tab->selectShip(), refitted);
    EXPECT_EQ(cabins(), (std::vector<std::string>{"SAILOR:0", "CARGO:0", "EMPTY:0"}));
    EXPECT_FALSE(rt::as<ShipItem>(tab->list()->getChildAt(0))->bg2->visible());
    EXPECT_TRUE(rt::as<ShipItem>(tab->list()->getChildAt(1))->bg2->visible());
}

TEST_F(ShipReformTabTest, ATouchedCabinOpensTheSpaceWindowInItsModeWhenTheVipLevelReachesIt) {
    auto map = rt::make<game::utils::HashMap>();
    // The cabins are given in their sorted order already, so the indexes in the cases below match
    // this line: 1 is CARGO:3 and 3 is EMPTY:3.
    map->add(rt::Value(ship(1, {"SAILOR:2", "CARGO:3", "EMPTY:0", "EMPTY:3"})));
    main->ships(map);
    open();
    struct Case {
        int cabin;  // in the sorted grid
        const char* mode;  // "" no window
        const char* tip;
    } cases[] = {
        {0, "update", ""},              // VIP 2 of 2
        {1, "", "feedback:[380025 3]|"},  // a fitted cabin above the role's VIP level
        {2, "add", ""},
        {3, "", "feedback:[380024 3]|"},  // an empty one
    };
    testsupport::FeedbackLog feedback;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabin);
        feedback.lines.clear();
        auto cell = rt::as<ShipSpace>(tab->spaceList()->getChildAt(c.cabin));
        input().clickOn(*cell);
        advance(1000);
        // The touched cabin becomes the model's selected one even when the VIP level only allows a
        // tip.
        EXPECT_EQ(main->selectedSpaces(), cell->data().as<ShipSpaceVO>());
        EXPECT_EQ(spacesWindowShown(), *c.mode != 0);
        // The window is dereferenced only in the cases that expect it, since existing() may return
        // null in the others.
        if (*c.mode) { EXPECT_EQ(SpacesWindow::existing()->spaceStyle().toUtf8(), c.mode); }
        EXPECT_EQ(feedback.lines, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        // Closes the window between cases, or one opened for cabin 0 would still be shown when
        // cabin 1 expects none.
        if (auto w = SpacesWindow::existing()) w->closePanel();
        advance(1000);
    }
    // Without a selected ship a cabin does nothing.
    main->selectShip(nullptr);
    // The last case left a cabin selected, so it is cleared for the null check below to mean
    // something.
    main->selectedSpaces(nullptr);
    // The grid is filled directly, so there is a cabin to touch although no ship is selected.
    // Cabin 2 is the EMPTY:0 that opened the window in "add" mode above, so the missing ship is
    // what makes the difference.
    tab->spaceList()->setData(map->getValueByIndex(0).as<ShipSimpleVO>()->spaces);
    input().clickOn(*tab->spaceList()->getChildAt(2));
    advance(1000);
    EXPECT_FALSE(main->selectedSpaces());
    EXPECT_FALSE(spacesWindowShown());
}

TEST_F(ShipReformTabTest, TheButtonsAndTheShipOptionMenu) {
    testsupport::FeedbackLog feedback;
    // With a null list the visit finds no ship to select, and both refit buttons answer with text
    // 420012 instead of sending a preview.
    main->ships(nullptr);
    open();
    for (const auto& button : {tab->embattleBtn, tab->tradeBtn}) {
        feedback.lines.clear();
        input().clickOn(*button);
        EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[420012]|"}));
        advance(5000);
    }
    EXPECT_TRUE(sent.empty());

    // The tab is still open, so new ships reaching the model are enough to select the first one,
    // with no second open().
    main->ships(fleet(3));
    EXPECT_EQ(selected(), "r1");
    input().clickOn(*tab->embattleBtn);
    input().clickOn(*tab->tradeBtn);
    input().clickOn(*tab->cancelBtn);
    // The preview carries the selected ship's id and a type, FIGHT from embattleBtn and TRADE from
    // tradeBtn.
    EXPECT_EQ(sent, (std::vector<std::string>{"preview r1 FIGHT", "preview r1 TRADE", "close"}));

    // A second touch of the selected ship opens the menu; another ship or a click off the ship
    // cells closes it.
    touchShip(0);
    EXPECT_EQ(menu(), kShipMenu);
    // The first touch of another ship only selects it and closes the menu; the touch after that
    // opens the menu for r2.
    touchShip(1);
    EXPECT_EQ(selected(), "r2");
    EXPECT_EQ(menu(), "");
    touchShip(1);
    EXPECT_EQ(menu(), kShipMenu);
    // This point lies outside the ship cells, so the click reaches the stage without touching a
    // ship.
    input().click(900, 580);
    EXPECT_EQ(menu(), "");

    // The name plate opens the detail panel on the ship, which holds the tab's bindings; a tap
    // at the plate goes through the ship's name on it.
    testsupport::tapAt(input(), *tab->nameTitleBg);
    advance(1000);
    ASSERT_TRUE(testsupport::shipDetailOpen());
    EXPECT_EQ(testsupport::shipDetailShip(), "Ship 2") << "the ship of the tab";
    EXPECT_EQ(game::module::shipyard::ShipDetail::instance()->parentBindArray.size(), 2u);
    // Three ships were listed. Had the tab followed this change, one cell would be left.
    main->ships(fleet(1));
    EXPECT_EQ(tab->list()->numChildren(), 3) << "not followed while the detail panel is open";

    // The tab gone while the panel holds its bindings: closing the panel and the next model
    // change find nothing of it.
    stage()->removeChild(tab);
    // Both the stage's and the fixture's references have to go, or the tab would stay alive and
    // the steps below would prove nothing.
    tab = nullptr;
    input().clickOn(*game::module::shipyard::ShipDetail::instance()->closeBtn());
    advance(1000);
    // No value is checked after these changes; the test passes when no binding reaches the
    // destroyed tab.
    main->ships(fleet(2));
    main->selectShip(nullptr);
}

TEST_F(ShipReformTabTest, AfterTheVisitNothingIsFollowedAndAGoneTabIsHarmless) {
    open();
    // open() has already selected r1, so a single touch counts as the second one and opens the
    // menu.
    touchShip(0);
    EXPECT_EQ(menu(), kShipMenu);
    tab->hide();
    advance(400);
    EXPECT_EQ(menu(), "");
    EXPECT_EQ(tab->nameText->text(), u"");
    main->ships(fleet(2));
    // Selects r2 while the tab is hidden, so the list and the selection have both changed in the
    // model, and neither may show on the tab.
    main->selectShip(main->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_EQ(tab->list()->numChildren(), 0);
    EXPECT_EQ(tab->nameText->text(), u"");
    // Gone while up: the stage click, the model changes and the next frame find nothing of it.
    open();
    // The tab leaves without hide(), so whatever it hooked up while shown has to come off by its
    // removal or destruction.
    stage()->removeChild(tab);
    tab = nullptr;
    input().click(900, 580);
    main->ships(fleet(4));
    main->selectShip(nullptr);
    // Lets frames run as well, so work put off until a later frame would also show up here.
    advance(1000);
}

}  // namespace
