// The equipment tab shown in the fleet window: the ship list and the spare list from the
// model's bindings, pages, the two filters and the sort, the selected ship's places, the
// double-click put-on with its refusals, the two buttons, the ship detail's bindings, reset
// and the guide's points.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/equipment/AutoPutOnBestEquipmentEvent.h"
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/events/fleet/equipment/PutOnEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffAllEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffEquipmentEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/net/ResultString.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"

namespace {

using game::module::fleet::Fleet;
using game::module::item::EquipmentItem;
using game::module::fleet::equipment::EquipmentTab;
using game::utils::HashMap;
using game::vo::fleet::EquipmentRoleSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::json;
namespace eq = game::events::fleet::equipment;

// One equipment item in short form, turned into a value object by item(). The strings are borrowed
// pointers, so their storage must outlive the row.
struct Spare {
    const char* id;
    const char* place;
    std::uint32_t need;  // require_ship_level
    // The defaults make rows tie on rarity and item id: {"a", "HEAD", 19} has 1 for both, so only
    // its level and place can tell it from its neighbours.
    std::uint32_t rare = 1;
    std::uint32_t itemId = 1;
};

// Runs the tab inside the opened fleet window with no server. Tests assign whole ship and
// equipment maps to the main model, whose bindings redraw the tab, then act through simulated
// input or combo events. Requests the tab dispatches on the fleet channel are caught and written
// as short strings to sent, so a test compares what was asked for and in which order. Because
// nothing answers those requests, a put-on or take-off never changes the model by itself.
class EquipmentTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"710061", "Choose a ship first"}, {"710062", "Needs level "}, {"710039", "Head"}})
            setText(id, text);
        game::common::Constants::UIC_FLEET() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Fleet.xml")));
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        testsupport::defineSymbols(R"([
            {"name": "fleet.view.nameBg", "kind": "MovieClip", "bounds": [0, 0, 140, 22]},
            {"name": "fleet.view.{skillIcon,weapon,armor,head,poop}", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
            {"name": "skin.bg.Bg50X50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])",
                                   "fleetTest");
        auto res = testsupport::JsonResource::install();
        // Empty tables stand in for the three static data resources, so the items and ships under
        // test come only from the helpers below.
        for (const char16_t* t : {u"FormationsStaticData", u"SkillsStaticData", u"ShipsStaticData"}) res->json[t] = json("[]");
        // The requests are only recorded (and go no further): these tests set the models.
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        // Registered before the window opens, because the startup test expects the request made
        // while opening to be recorded. Stopping immediate propagation keeps the event from
        // listeners that come after this one.
        channel.addEventListener(eq::EquipmentsEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("equipments");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(eq::PutOnEquipmentEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<eq::PutOnEquipmentEvent&>(e);
            // Reads as ship, item put on, then the item it replaces in quotes. The quotes make an
            // empty last id visible: "put s0 lo ''" means nothing is replaced.
            sent.push_back("put " + p.role_ship_id.toUtf8() + " " + p.equip_id.toUtf8() + " '" + p.off_equip_id.toUtf8() + "'");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(eq::TakeOffAllEquipmentEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("offAll " + static_cast<eq::TakeOffAllEquipmentEvent&>(e).role_ship_id.toUtf8());
            e.stopImmediatePropagation();
        });
        channel.addEventListener(eq::TakeOffEquipmentEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& t = static_cast<eq::TakeOffEquipmentEvent&>(e);
            sent.push_back("off " + t.role_ship_id.toUtf8() + " " + t.off_equip_id.toUtf8());
            e.stopImmediatePropagation();
        });
        channel.addEventListener(eq::AutoPutOnBestEquipmentEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("best " + static_cast<eq::AutoPutOnBestEquipmentEvent&>(e).role_ship_id.toUtf8());
            e.stopImmediatePropagation();
        });
        window = Fleet::instance();
        ui->openWindow(window, game::common::WindowName::FLEET_EQUIPMENT_TAB);
        // The clock runs on before the tab is fetched, so the tests start from a window that has
        // finished opening.
        advance(1000);
        tab = window->equipmentTab();
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are taken off the shared channel before the
        // fixture goes. Owner and key must match those given in SetUp, and a further request type
        // needs an entry in both places.
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        for (const char16_t* id : {eq::EquipmentsEvent::EVENT_ID, eq::PutOnEquipmentEvent::EVENT_ID,
                                   eq::TakeOffAllEquipmentEvent::EVENT_ID, eq::AutoPutOnBestEquipmentEvent::EVENT_ID,
                                   eq::TakeOffEquipmentEvent::EVENT_ID})
            channel.removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }

    // The default ship id "0" marks an item as a spare; ships() passes "s0" for items that are
    // worn.
    static rt::Ref<EquipmentRoleSimpleVO> item(const Spare& s, const char* ship = "0") {
        auto e = rt::make<EquipmentRoleSimpleVO>();
        e->role_item_id = rt::String::fromUtf8(s.id);
        e->item_id = s.itemId;
        e->place = rt::String::fromUtf8(s.place);
        e->require_ship_level = s.need;
        e->rare = s.rare;
        e->role_ship_id = rt::String::fromUtf8(ship);
        return e;
    }
    // n ships "s0".."s<n-1>" at level 25, the first wearing the items given.
    static void ships(int n, const std::vector<Spare>& worn = {}) {
        // The map is filled completely before it is assigned, since the assignment is what the
        // tab's binding reacts to. Items added afterwards would not be announced by it.
        auto map = rt::make<HashMap>();
        for (int i = 0; i < n; ++i) {
            auto s = rt::make<ShipSimpleVO>();
            s->role_ship_id = rt::String::fromUtf8("s" + std::to_string(i));
            s->title = s->role_ship_id;
            s->level = 25;
            s->equipments = rt::make<HashMap>();
            if (i == 0)
                for (const Spare& w : worn) s->equipments->add(rt::Value(item(w, "s0")));
            map->add(rt::Value(s));
        }
        main()->ships(map);
    }
    static void spares(const std::vector<Spare>& rows) {
        auto map = rt::make<HashMap>();
        for (const Spare& r : rows) map->add(rt::Value(item(r)));
        main()->equipments(map);
    }
    // The role_item_ids of the spare page on show.
    std::string listed() const {
        // Joins the ids in cell order, as in "lo hi", so one string checks both content and
        // sorting. An empty page gives "". Every listed cell must hold an equipment object, as the
        // result of the cast is used without a check.
        std::string out;
        for (const auto& cell : tab->dragArry())
            out += (out.empty() ? "" : " ") + cell->data().as<EquipmentRoleSimpleVO>()->role_item_id.toUtf8();
        return out;
    }
    void choose(game::components::MyComboBox& box, int index) {
        box.setSelectedIndex(index);
        // CHANGE is dispatched by hand after the index is set, so the tab's handler sees the new
        // choice, as it would after a pick by the user.
        box.dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    }
    // Any missing link, be it the manager, its strip or a text in the strip, yields "". Tests can
    // therefore compare with "" or a message without first checking that one is on show.
    static std::string message() {
        auto rm = game::net::ResultManager::existing();
        auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
        return line ? line->value.toUtf8() : "";
    }
    // Gives the dotted names from just below the stage down to the object, in the form the input
    // driver takes as a target. Names are put in front while walking up through the parents, and
    // the stage itself is left out.
    std::string path(const rt::DisplayObject& d) const {
        std::string out;
        for (const rt::DisplayObject* p = &d; p && p != stage().get(); p = p->parent().get())
            out = p->name().toUtf8() + (out.empty() ? "" : "." + out);
        return out;
    }

    // The fractions are of the object's own size: 0.5, 0.5 is its centre and 1, 0.5 the middle of
    // its right edge. The result is in stage coordinates, as the input calls need.
    static rt::Point at(const rt::DisplayObject& d, double fx, double fy) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // Presses at from, moves to to in two steps, holds, and (unless told not to) releases.
    void dragTo(const rt::Point& from, const rt::Point& to, bool release = true) {
        input().press(from.x, from.y);
        // The halfway point makes the drag a real movement: from (0, 0) to (100, 40) the pointer
        // passes (50, 20). The clock then runs with the button still down, so the drag is fully
        // under way before any release.
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(400);
        if (release) input().release(to.x, to.y);
    }
    // Looks only at the first filter. The -1 stands for no filter or one that is not a glow, and
    // cannot be mistaken for a real alpha.
    static double glowAlpha(const rt::DisplayObject& d) {
        auto f = d.filters();
        auto g = f && f->length() > 0 ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
        return g ? g->alpha : -1;
    }

    rt::Ref<Fleet> window;
    rt::Ref<EquipmentTab> tab;
    std::vector<std::string> sent;
};

TEST_F(EquipmentTabTest, StartupAsksForTheSparesAndTheFirstShipIsSelected) {
    ASSERT_TRUE(tab && tab->stage());
    EXPECT_EQ(sent, std::vector<std::string>{"equipments"});
    // Seven ships at six to a page make two pages, with six on the first. No test code selects a
    // ship here; their arrival alone selects s0.
    ships(7);
    EXPECT_EQ(tab->shipPage()->pageNum(), 2);
    EXPECT_EQ(tab->shipList()->data()->length(), 6);
    ASSERT_TRUE(main()->selectShip());
    EXPECT_EQ(main()->selectShip()->role_ship_id, u"s0");
    EXPECT_EQ(tab->nameText->text(), u"s0");
}

TEST_F(EquipmentTabTest, FlippingTheShipPagerBeforeAnyShipsArriveShowsNoShips) {
    // No ships bound yet: the flip turns the pager and lists nothing (it used to read the absent list).
    game::events::core::PageEvent flip(game::events::core::PageEvent::FLIP, 2);
    tab->shipPage()->dispatchEvent(flip);
    EXPECT_EQ(tab->shipPage()->currentPage(), 2);
    EXPECT_FALSE(tab->shipList()->data() && tab->shipList()->data()->length() > 0);
    // The pager stays on page 2 when the ships arrive, so the list shows what is left after the
    // first six: 7 - 6 = 1.
    ships(7);
    EXPECT_EQ(tab->shipList()->data()->length(), 1);  // the second page
}

TEST_F(EquipmentTabTest, SparePagesFiltersAndSort) {
    // This level 25 ship becomes the selected one, and the sort weighs each item's required level
    // against it.
    ships(1);
    // The combo values are entry indexes, not levels or place names: 0 leaves that filter off,
    // level entry 3 is the band 20 to 29 and place entry 3 is HEAD. The last row combines two
    // filters that its only item fails, so the page is empty yet still counts as one page.
    struct Row {
        std::vector<Spare> spares;
        int level, place;  // drop-down entries
        std::string page1;
        int pages;
    };
    std::vector<Spare> thirteen;
    for (int i = 0; i < 13; ++i) thirteen.push_back({"", "WEAPON", 1});
    // Sized in one go so the strings never move, because the rows keep pointers to their
    // characters. For the same reason ids must live until the loop over rows has ended.
    std::vector<std::string> ids(13);
    for (int i = 0; i < 13; ++i) ids[i] = "w" + std::to_string(i), thirteen[i].id = ids[i].c_str();
    const std::vector<Row> rows = {
        {thirteen, 0, 0, "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11", 2},
        {{}, 0, 0, "", 1},
        // Band "20": 20..29 both included.
        {{{"a", "HEAD", 19}, {"b", "HEAD", 20}, {"c", "HEAD", 29}, {"d", "HEAD", 30}}, 3, 0, "b c", 1},
        {{{"a", "HEAD", 19}, {"b", "WEAPON", 20}, {"c", "HEAD", 29}}, 0, 3, "a c", 1},
        // The ship (level 25) may wear the level-10 item: listed first.
        {{{"hi", "HEAD", 30}, {"lo", "HEAD", 10}}, 0, 0, "lo hi", 1},
        // Equal wearability and rarity: item_id as text, descending ("9" before "10").
        {{{"ten", "HEAD", 1, 1, 10}, {"nine", "HEAD", 1, 1, 9}, {"r2", "HEAD", 1, 2, 1}}, 0, 0, "r2 nine ten", 1},
        {{{"a", "HEAD", 1}}, 4, 2, "", 1},
    };
    for (const Row& r : rows) {
        // The choices of the previous row are put back before the new spares are bound, so that
        // binding does not draw them through old filters.
        tab->levelCombo->setSelectedIndex(0);
        tab->equipTypeCombo->setSelectedIndex(0);
        spares(r.spares);
        // The page stays where it was on a redraw; a filter change goes back to page 1.
        choose(*tab->levelCombo, r.level);
        choose(*tab->equipTypeCombo, r.place);
        EXPECT_EQ(tab->equipmentPage()->currentPage(), 1) << r.page1;
        EXPECT_EQ(listed(), r.page1);
        EXPECT_EQ(tab->equipmentPage()->pageNum(), r.pages) << r.page1;
    }
    // With nothing spare there is no best equipment to put on, so that button is hidden.
    spares({});
    EXPECT_FALSE(tab->takeBestBtn->visible());
}

TEST_F(EquipmentTabTest, TheSelectedShipWearsItsItemsInTheirPlaces) {
    spares({{"x", "HEAD", 1}});
    // s0 wears three items and s1 none. The BLESS item matches none of the four places, so it must
    // show nowhere and must not disturb the others.
    ships(2, {{"w", "WEAPON", 1}, {"r", "ARMOR", 1}, {"odd", "BLESS", 1}});
    ASSERT_TRUE(tab->weapon->placeData && tab->armor->placeData);
    EXPECT_EQ(tab->weapon->placeData->role_item_id, u"w");
    EXPECT_EQ(tab->armor->placeData->role_item_id, u"r");
    EXPECT_FALSE(tab->head->placeData);
    EXPECT_FALSE(tab->poop->placeData);
    EXPECT_TRUE(tab->takeOffBtn->visible());
    EXPECT_TRUE(tab->takeBestBtn->visible());
    // Selecting through the model is enough to redraw the places: s1 wears nothing, so the weapon
    // place empties and the take-off button hides.
    main()->selectShip(main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_FALSE(tab->weapon->placeData);
    EXPECT_FALSE(tab->takeOffBtn->visible());
}

TEST_F(EquipmentTabTest, DoubleClickButtonsAndRefusals) {
    ships(1, {{"w", "WEAPON", 1}});
    spares({{"lo", "HEAD", 10}, {"hi", "WEAPON", 30}});
    // The ship is level 25, so it may wear "lo" (10) but not "hi" (30). That fixes the cell order
    // which the indexes below rely on: 0 is "lo", 1 is "hi".
    ASSERT_EQ(listed(), "lo hi");
    sent.clear();
    // Too low a level: the message with the level, nothing sent.
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[1])));
    advance(1000);
    EXPECT_EQ(message(), "Needs level 30");
    EXPECT_TRUE(sent.empty());
    // Once sent, the page's double-clicks stay off until the next page.
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    // Two double-clicks leave one request. The replaced id is empty because s0 wears only a weapon
    // and its HEAD place is free.
    EXPECT_EQ(sent, std::vector<std::string>{"put s0 lo ''"});
    sent.clear();
    // The lock after a sent put-on covers the cells only; both buttons must still send their own
    // requests.
    input().clickOn(*tab->takeOffBtn);
    input().clickOn(*tab->takeBestBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"offAll s0", "best s0"}));
}

TEST_F(EquipmentTabTest, DraggingOnAndOff) {
    using game::module::fleet::equipment::EquipmentPlace;
    // One drag and its outcome. The target is a function, so it is worked out when the row runs,
    // after the models have been set again. home is only checked for spare cells, as a worn item
    // is dragged by way of a temporary child of the tab.
    struct Row {
        const char* what;
        int cell;                        // the spare cell dragged; -1: the worn weapon
        std::function<rt::Point()> to;
        std::vector<std::string> sent;
        const char* message;
        bool home;  // the cell glides back to where its page put it
    };
    ships(1, {{"w", "WEAPON", 1}});
    spares({{"h", "HEAD", 10}, {"hi", "HEAD", 30}});
    const std::vector<Row> rows = {
        {"onto a place of another kind", 0, [&] { return at(*tab->poop, 0.5, 0.5); }, {}, "", true},
        {"onto its place's right edge", 0, [&] { return at(*tab->head, 1, 0.5); }, {"put s0 h ''"}, "", false},
        {"too low a level", 1, [&] { return at(*tab->head, 0.5, 0.5); }, {}, "Needs level 30", true},
        {"nowhere", 0, [&] { return at(*tab->shipImg, 0.5, 0.5) ; }, {}, "", true},
        {"the worn item onto its own place", -1, [&] { return at(*tab->weapon, 0.9, 0.9); }, {}, "", false},
        {"the worn item away", -1, [&] { return at(*tab->poop, 0.5, 0.5); }, {"off s0 w"}, "", false},
    };
    for (const Row& r : rows) {
        // Both models are assigned afresh for each row, since a row that sends a put-on leaves its
        // cell away from its page position and no server answer redraws it.
        spares({{"h", "HEAD", 10}, {"hi", "HEAD", 30}});
        ships(1, {{"w", "WEAPON", 1}});
        sent.clear();
        // Drops the message of the previous row, so the level refusal cannot be read again by a
        // later one.
        rt::Singletons::drop<game::net::ResultManager>();
        if (r.cell >= 0) {
            // The cell is held by reference and its position noted before the press. After the
            // clock has run on, an exact match means it has glided home, while a difference is
            // expected only when the put-on was sent.
            auto cell = tab->dragArry()[static_cast<std::size_t>(r.cell)];
            const double x = cell->x(), y = cell->y();
            dragTo(at(*cell, 0.5, 0.5), r.to());
            advance(1000);
            EXPECT_EQ(cell->x() == x && cell->y() == y, r.home) << r.what;
        } else {
            dragTo(at(*tab->weapon, 0.5, 0.5), r.to());
            advance(1000);
            // The temporary picture of a dragged worn item must be gone after the release, whether
            // the item was taken off or put back on its own place.
            EXPECT_FALSE(tab->getChildByName(u"tempEquip")) << r.what;
        }
        EXPECT_EQ(sent, r.sent) << r.what;
        // (The spare request of startup fails here, without a server: its error may show.)
        if (*r.message) { EXPECT_EQ(message(), r.message) << r.what; }
    }
}

TEST_F(EquipmentTabTest, ADragLightsThePlaceOfItsKindWithoutTipsAndEndsWithTheTab) {
    ships(1, {{"w", "WEAPON", 1}});
    spares({{"h", "HEAD", 10}});
    // The button stays down over the armour place, which shows that the HEAD place lights up for
    // the kind of item dragged and not for where the pointer is.
    dragTo(at(*tab->dragArry()[0], 0.5, 0.5), at(*tab->armor, 0.5, 0.5), false);
    EXPECT_EQ(glowAlpha(*tab->head), 1);
    EXPECT_NE(glowAlpha(*tab->weapon), 1);
    // Hovering a filled place would normally be a reason for a tip; during a drag the panel must
    // be absent or hidden.
    input().moveOn(rt::String::fromUtf8(path(*tab->weapon)));
    EXPECT_FALSE(game::module::gameUI::ItemTipPanel::existing() && game::module::gameUI::ItemTipPanel::existing()->visible());
    // Releasing in the stage corner, away from the places, ends the drag and has to put out the
    // light on the HEAD place.
    input().release(0, 0);
    EXPECT_NE(glowAlpha(*tab->head), 1);
    EXPECT_NEAR(glowAlpha(*tab->weapon), 0.6, 1e-9);  // the worn item's own glow is kept
    // Pressed on the worn item, the window goes away mid-drag.
    dragTo(at(*tab->weapon, 0.5, 0.5), at(*tab->poop, 0.5, 0.5), false);
    ASSERT_TRUE(tab->getChildByName(u"tempEquip"));
    // The button is still down when the window closes. Closing must remove the temporary picture
    // itself, as the release that follows comes too late to do so.
    ui->closeAllWindow();
    advance(1000);
    EXPECT_FALSE(tab->getChildByName(u"tempEquip"));
    input().release(0, 0);
    // sent still holds the startup request here, so the check is on the last entry: the late
    // release must not count as dragging the weapon off.
    EXPECT_TRUE(sent.empty() || sent.back() != "off s0 w");
}

TEST_F(EquipmentTabTest, HoveringASpareShowsItsTipThoughItsCellReportsNothing) {
    ships(1, {});
    spares({{"h", "HEAD", 10}});
    ASSERT_EQ(tab->dragArry().size(), 1u);
    // The panel may not exist yet, which counts as no tip.
    auto tip = [] {
        auto panel = game::module::gameUI::ItemTipPanel::existing();
        return panel && panel->visible();
    };
    input().moveOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    EXPECT_TRUE(tip());
    // Moving to the stage corner takes the pointer off the cell; the clock then runs on before the
    // tip is expected to be gone.
    input().move(0, 0);
    advance(1000);
    EXPECT_FALSE(tip());
}

TEST_F(EquipmentTabTest, ResetEmptiesAndTheDetailTakesThreeBindings) {
    ships(2, {{"w", "WEAPON", 1}});
    spares({{"a", "HEAD", 1}});
    // A choice other than 0 is made so that the index 0 checked after closing proves a reset.
    choose(*tab->levelCombo, 2);
    // Clicking the name background brings up the ship detail, which takes over three of the tab's
    // bindings for as long as it is shown.
    input().clickOn(rt::String::fromUtf8(path(*tab->nameTitleBg)));
    auto detail = game::module::shipyard::ShipDetail::instance();
    EXPECT_EQ(detail->parentBindArray.size(), 3u);
    // Hands the bindings back before the window closes, so the checks below see a tab whose
    // bindings are in force when it resets.
    detail->setParentBind(true);
    ui->closeAllWindow();
    advance(1000);
    EXPECT_FALSE(main()->selectShip());
    EXPECT_FALSE(tab->shipList()->data());
    EXPECT_FALSE(tab->equipmentList()->data());
    EXPECT_EQ(tab->levelCombo->selectedIndex(), 0);
    EXPECT_FALSE(tab->weapon->placeData);
}

// s0 wears one item and s1 none, so s1 is the least equipped. While it is selected there is
// nothing to point at; with s0 selected the guide gets a point.
TEST_F(EquipmentTabTest, TheGuidePointsNowhereAtTheSelectedLeastEquippedShip) {
    ships(2, {{"w", "WEAPON", 1}});
    main()->selectShip(main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_FALSE(tab->getEquipmentPoint());
    main()->selectShip(main()->ships()->getValueByIndex(0).as<ShipSimpleVO>());
    EXPECT_TRUE(tab->getEquipmentPoint());
    spares({{"a", "HEAD", 1}});
    EXPECT_TRUE(tab->getBestEquipBtn());
}

// Destroyed while the ship detail holds its bindings: the detail's rebinding and the models'
// next assignments reach nothing.
TEST_F(EquipmentTabTest, DestroyedWhileTheDetailHoldsItsBindings) {
    ships(2, {{"w", "WEAPON", 1}});
    spares({{"a", "HEAD", 1}});
    input().clickOn(rt::String::fromUtf8(path(*tab->nameTitleBg)));
    auto detail = game::module::shipyard::ShipDetail::instance();
    ASSERT_EQ(detail->parentBindArray.size(), 3u);
    // A weak reference does not keep the tab alive, so it can show whether the tab is really gone.
    rt::Weak<EquipmentTab> gone(tab);
    ui->closeAllWindow();
    advance(1000);
    // The fixture's two references and the singleton all have to go before the tab can be
    // destroyed. TearDown uses neither member, so leaving them null is fine.
    tab = nullptr;
    window = nullptr;
    rt::Singletons::drop<Fleet>();
    ASSERT_FALSE(gone.lock());
    // The tab's destruction must also empty the list of bindings held by the detail, otherwise
    // rebinding would reach an object that no longer exists.
    EXPECT_TRUE(detail->parentBindArray.empty());
    // From here on there is nothing to compare: rebinding, assigning both models and running the
    // clock must simply complete with the tab gone.
    detail->setParentBind(true);
    spares({{"b", "HEAD", 1}});
    ships(1);
    advance(1000);
}

}  // namespace

