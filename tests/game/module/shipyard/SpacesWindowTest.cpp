// The cabin space window: what "add" and "update" open with, the kept choice, the cabin limits
// and the last-cabin rule at OK, and the events it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/shipyard/reform/ReformAddEvent.h"
#include "game/events/shipyard/reform/ReformUpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"

namespace {

using game::module::shipyard::ShipSpace;
using game::module::shipyard::reform::SpacesWindow;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;

// Opens the cabin window on a ship placed in the main model, picks a category by clicking its
// icon, and confirms through the OK button. select() must come before open(), because the window
// takes the ship and the touched cabin from that model. Confirmed choices arrive as events on the
// shipyard channel and are kept in `sent` as short strings, while refusals appear as feedback
// lines. The category chosen last is static and outlives a window, so the setup empties it.
class SpacesWindowTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // Each text stands for one message, so an expected string shows which one was picked.
        // Where a text has {0}, the test also sees the value that was put in.
        for (auto [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"380212", "SAILOR"}, {"380215", "ARTILLERY"}, {"380213", "SUPPLY"}, {"380214", "CARGO"},
                 {"380217", "EMPTY"}, {"380208", "Sailor cabin"}, {"380211", "Gun deck"}, {"380209", "Supply store"},
                 {"380210", "Cargo hold"}, {"380035", "{0} sailors each"}, {"380036", "Guns"},
                 {"380037", "{0} supplies each"}, {"380038", "Goods"}, {"380026", "Present"}, {"380027", "Last {0}"},
                 {"380028", "Max guns"}, {"380029", "Max sailors"}, {"380032", "Max supply"}, {"380033", "Max cargo"},
                 {"140502", "Price"}})
            setText(id, text);
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><spacesWindow>
              <imgList property='{"x": 10, "y": 10}'/>
              <text name="shipSpaceName" property='{"x": 10, "y": 60, "width": 200, "height": 20}'/>
              <text name="shipSpaceInfo" property='{"x": 10, "y": 80, "width": 200, "height": 20}'/>
              <text name="warningText" property='{"x": 10, "y": 100, "width": 200, "height": 20}'/>
              <text name="priceInfoText" property='{"x": 10, "y": 120, "width": 60, "height": 20}'/>
            </spacesWindow><shipBuilding><shuishoucang view="test.Cabin"/><huocang view="test.Cabin"/>
              <wucang view="test.Cabin"/><paocang view="test.Cabin"/></shipBuilding></Shipyard>)");
        // The icons need a real size, here 40 by 40, because choose() clicks on them through the
        // input driver.
        defineSymbols(R"([{"name": "test.Cabin", "kind": "MovieClip", "bounds": [0, 0, 40, 40]}])");
        // Without this, a category chosen in an earlier test would be preselected here, and the
        // first fitting would not start at SAILOR.
        SpacesWindow::addCategory() = rt::String::empty();
        sent.clear();
        auto dispatcher = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        // Both listeners capture the fixture and turn an event into text: "add" with ship and
        // category, "update" with the cabin's space id in between.
        dispatcher->addEventListener(game::events::shipyard::reform::ReformAddEvent::EVENT_ID, [this](rt::Event& e) {
            auto& ev = static_cast<game::events::shipyard::reform::ReformAddEvent&>(e);
            sent.push_back("add " + ev.role_ship_id.toUtf8() + " " + ev.category.toUtf8());
        });
        dispatcher->addEventListener(game::events::shipyard::reform::ReformUpdateEvent::EVENT_ID, [this](rt::Event& e) {
            auto& ev = static_cast<game::events::shipyard::reform::ReformUpdateEvent&>(e);
            sent.push_back("update " + ev.role_ship_id.toUtf8() + " " + std::to_string(ev.space_id) + " " +
                           ev.category.toUtf8());
        });
    }
    // A ship "s1" with one cabin per category given (space ids from 1), 2 of each at most; the
    // touched cabin is the one of `touched` (its space id), priced 40 gold / 70 coins.
    void select(const std::vector<const char*>& categories, std::uint32_t touched) {
        auto ship = rt::make<ShipSimpleVO>();
        ship->role_ship_id = u"s1";
        // The same limit for the four kinds of cabin, so two cabins of any category are exactly at
        // the maximum.
        ship->max_artilleries = ship->max_sailor_room = ship->max_supply_space = ship->max_cargo_space = 2;
        ship->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
        // Sailors are given in the base values and supplies in the attributes, the two places the
        // descriptions draw on. With one sailor cabin the text says 101 sailors each.
        ship->shipBase->sailors = 101;
        ship->shipAttribute = rt::make<game::vo::shipyard::ShipBaseVO>();
        ship->shipAttribute->supplies = 90;
        ship->spaces = rt::make<game::utils::HashMap>();
        std::uint32_t id = 0;
        // The id is raised before it is used, so the first cabin gets 1 and the order of the list
        // decides the ids. `touched` is therefore a position counted from 1.
        for (const char* c : categories)
            ship->spaces->add(rt::Value(ShipSpaceVO::getInstanceByObject(testsupport::json(
                R"({"space_id": )" + std::to_string(++id) + R"(, "category": ")" + c + R"(", "golds": 40, "coins": 70})"))));
        auto& main = game::model::MainModelLocator::getInstance()->main;
        main->selectShip(ship);
        // The ship and the touched cabin are set together, and the cabin is taken from the ship's
        // own map, so the two belong to each other.
        main->selectedSpaces(ship->spaces->getValueByKey(rt::Value(touched)).as<ShipSpaceVO>());
    }
    static rt::Ref<SpacesWindow> window() { return SpacesWindow::existing(); }
    void choose(const char* category) {
        // Finds the icon by the category in its data, not by its place in the list. It returns
        // right after the click, so the loop does not go on over a list that the click may have
        // changed.
        const auto& list = window()->imgList;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto icon = rt::as<ShipSpace>(list->getChildAt(i));
                icon && icon->data().as<ShipSpaceVO>()->category.toUtf8() == category) {
                input().clickOn(*icon);
                advance(100);
                return;
            }
        // Reports a missing choice without ending the test, so later checks may fail as a
        // consequence of this one.
        ADD_FAILURE() << "no choice " << category;
    }
    // The categories of the icons in colour.
    static std::string coloured() {
        std::string out;
        const auto& list = window()->imgList;
        // An icon without filters counts as coloured. The names are joined without a separator, so
        // two coloured icons would read like SAILORCARGO and fail the comparison with a single
        // name.
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto icon = rt::as<ShipSpace>(list->getChildAt(i)); icon && icon->filters()->length() == 0)
                out += icon->data().as<ShipSpaceVO>()->category.toUtf8();
        return out;
    }
    void open(const char16_t* mode) {
        SpacesWindow::show(rt::Value(rt::String(mode)));
        advance(1000);
        // A failed assertion leaves only this helper. Callers that must not go on without a window
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(window());
    }
    void ok() {
        // A real click at the button's place, followed by time for the window to close.
        input().clickOn(*window()->okBtn);
        advance(1000);
    }
    std::vector<std::string> sent;
};

TEST_F(SpacesWindowTest, ChangingOpensAtTheCabinsOwnCategoryForNothing) {
    // Cabin 2 is a cargo hold, and a second one exists, so the last-cabin rule plays no part here.
    select({"SAILOR", "CARGO", "CARGO"}, 2);
    open(SpacesWindow::UPDATE);
    const auto w = window();
    EXPECT_EQ(w->imgList->numChildren(), 4) << "four choices, no sale cabin";
    EXPECT_EQ(stage()->focus().get(), w.get()) << "the keys go to the window";
    EXPECT_EQ(coloured(), "CARGO");
    EXPECT_EQ(w->shipSpaceName->text().toUtf8(), "Cargo hold");
    EXPECT_EQ(w->priceInfoText->text().toUtf8(), "Price");
    // Keeping the category costs nothing, and there is nothing to confirm either: the price is 0,
    // the warning says the cabin is already of this kind, and OK is off.
    EXPECT_EQ(w->goldText3->text().toUtf8(), "0");
    EXPECT_EQ(w->warningText->text().toUtf8(), "Present");
    EXPECT_FALSE(w->okBtn->enabled());

    // Another category brings in the cabin's price in coins, 70, and lifts the warning. Going back
    // to CARGO below must undo all of this.
    choose("SUPPLY");
    EXPECT_EQ(coloured(), "SUPPLY");
    EXPECT_EQ(w->goldText3->text().toUtf8(), "70") << "the cabin's coins";
    EXPECT_EQ(w->warningText->text().toUtf8(), "");
    EXPECT_TRUE(w->okBtn->enabled());

    choose("CARGO");
    EXPECT_EQ(w->goldText3->text().toUtf8(), "0");
    EXPECT_EQ(w->warningText->text().toUtf8(), "Present");
    EXPECT_FALSE(w->okBtn->enabled());

    // Hiding the window clears the warning and gives OK back for the next opening.
    w->closePanel();
    advance(1000);
    EXPECT_EQ(w->warningText->text().toUtf8(), "");
    EXPECT_TRUE(w->okBtn->enabled());
}

TEST_F(SpacesWindowTest, FittingPreselectsTheCategoryChosenLast) {
    // Cabin 2 is empty, which is the case for fitting: the price is then the cabin's 40 golds, not
    // the 70 coins that a change costs.
    select({"SAILOR", "EMPTY"}, 2);
    open(SpacesWindow::ADD);
    EXPECT_EQ(coloured(), "SAILOR") << "the first fitting of the run";
    EXPECT_EQ(window()->goldText1->text().toUtf8(), "40") << "the empty cabin's golds, in gold";
    EXPECT_EQ(window()->shipSpaceInfo->text().toUtf8(), "101 sailors each");
    choose("SUPPLY");
    // Closed without OK, so nothing is sent.
    window()->closePanel();
    advance(1000);

    // A choice made while changing a cabin counts as well.
    select({"SAILOR", "CARGO", "CARGO"}, 3);
    open(SpacesWindow::UPDATE);
    // Chosen while changing a cargo hold and again left without OK. The next fitting must open at
    // ARTILLERY, not at the SUPPLY chosen before it.
    choose("ARTILLERY");
    window()->closePanel();
    advance(1000);

    select({"SAILOR", "EMPTY"}, 2);
    open(SpacesWindow::ADD);
    EXPECT_EQ(coloured(), "ARTILLERY");
    EXPECT_EQ(window()->selectSpace()->category.toUtf8(), "ARTILLERY");
    // OK without a further click: the preselected category is a full choice and is what gets sent.
    ok();
    EXPECT_EQ(sent, std::vector<std::string>{"add s1 ARTILLERY"});
}

TEST_F(SpacesWindowTest, DescriptionsPerCabinAndWithoutACabinOfTheCategory) {
    // No sailor cabin and no supply store: 0 each, not a division by 0.
    select({"CARGO", "EMPTY"}, 2);
    open(SpacesWindow::ADD);
    EXPECT_EQ(window()->shipSpaceInfo->text().toUtf8(), "0 sailors each");
    // This choice also decides where the next window opens, which is why the second part reads the
    // supply text without choosing anything.
    choose("SUPPLY");
    EXPECT_EQ(window()->shipSpaceInfo->text().toUtf8(), "0 supplies each");
    // Two supply stores share the ship's 90 supplies.
    window()->closePanel();
    advance(1000);
    select({"SUPPLY", "SUPPLY", "EMPTY"}, 3);
    open(SpacesWindow::ADD);
    // 90 supplies over two stores gives 45; the empty third cabin is not counted.
    EXPECT_EQ(window()->shipSpaceInfo->text().toUtf8(), "45 supplies each");
}

// The ship has room for two cabins of each category. Fitting touches the empty cabin, the last in
// its list. Changing adds the last-cabin rule: with two cargo holds one may become a supply store,
// but the only one may not be given up. A change must also respect the limit of its target: two
// sailor cabins leave no room for a third.
TEST_F(SpacesWindowTest, OkChecksTheLimitsAndTheLastCabinBeforeSending) {
    struct Row {
        const char* name;
        std::vector<const char*> cabins;
        std::uint32_t touched;
        const char16_t* mode;
        const char* chosen;
        std::vector<std::string> sent;
        std::vector<std::string> tips;
    } rows[] = {
        {"fit a gun deck", {"SAILOR", "EMPTY"}, 2, SpacesWindow::ADD, "ARTILLERY", {"add s1 ARTILLERY"}, {}},
        {"gun decks at the maximum", {"ARTILLERY", "ARTILLERY", "EMPTY"}, 3, SpacesWindow::ADD, "ARTILLERY", {}, {"feedback:Max guns|"}},
        {"sailor cabins at the maximum", {"SAILOR", "SAILOR", "EMPTY"}, 3, SpacesWindow::ADD, "SAILOR", {}, {"feedback:Max sailors|"}},
        {"supply stores at the maximum", {"SUPPLY", "SUPPLY", "EMPTY"}, 3, SpacesWindow::ADD, "SUPPLY", {}, {"feedback:Max supply|"}},
        {"cargo holds at the maximum", {"CARGO", "CARGO", "EMPTY"}, 3, SpacesWindow::ADD, "CARGO", {}, {"feedback:Max cargo|"}},
        // Equality is the client's check; a count above the maximum is the server's to refuse.
        {"above the maximum", {"CARGO", "CARGO", "CARGO", "EMPTY"}, 4, SpacesWindow::ADD, "CARGO", {"add s1 CARGO"}, {}},
        {"change a cargo hold", {"CARGO", "CARGO"}, 2, SpacesWindow::UPDATE, "SUPPLY", {"update s1 2 SUPPLY"}, {}},
        {"change the only cargo hold", {"SAILOR", "CARGO"}, 2, SpacesWindow::UPDATE, "ARTILLERY", {}, {"feedback:Last Cargo hold|"}},
        {"change into a full category", {"CARGO", "CARGO", "SAILOR", "SAILOR"}, 1, SpacesWindow::UPDATE, "SAILOR", {}, {"feedback:Max sailors|"}},
    };
    // Lives through the whole table, so its lines are cleared for each row, as are the sent
    // events.
    testsupport::FeedbackLog feedback;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sent.clear();
        feedback.lines.clear();
        select(r.cabins, r.touched);
        // Without the wrapper a window that fails to open would end only the helper, and choose()
        // would then use a null window.
        ASSERT_NO_FATAL_FAILURE(open(r.mode));
        choose(r.chosen);
        ok();
        EXPECT_EQ(sent, r.sent);
        EXPECT_EQ(feedback.lines, r.tips);
        // Holds for refused choices too: the window closes and the feedback line tells why nothing
        // was sent.
        EXPECT_FALSE(window()->parent()) << "closed after every confirmation";
    }
}

}  // namespace
