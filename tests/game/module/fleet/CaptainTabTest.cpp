// The captain tab shown in the fleet window: the ship list and the partner list from the models'
// bindings, pages, the selected ship's captain part, dragging partners onto the captain place and
// the captain off it with the refusals, double clicks, clicks and the option panel, the guide's
// point, reset, the ship detail's bindings and the window closed mid-drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/FleetPutOnPartnerEvent.h"
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/module/fleet/captain/CaptainTab.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/net/ResultString.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/SeenViews.h"
#include "support/LoadedPictures.h"
#include "support/TapPoint.h"

namespace {

using game::module::fleet::Fleet;
using game::module::fleet::captain::CaptainItem;
using game::module::fleet::captain::CaptainTab;
using game::utils::HashMap;
using game::vo::partners::PartnerSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
namespace ev = game::events::fleet;
using Options = game::module::gameUI::chatnew::ChatUserOptionTipPanel;

// The defaults describe a free partner: aboard no ship, on no post and on no route. Rows of the
// tests name just what differs. The strings are plain pointers and must outlive the row.
struct Mate {
    const char* id;
    const char* ship = "0";  // role_ship_id
    std::uint32_t job = 0;
    std::uint32_t route = 0;
};

// The tests write to the models and read the tab, which follows through its bindings. Requests are
// caught on the fleet channel before they go further, so a request changes no model until the test
// does so itself.
class CaptainTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        open({game::module::feature::FeatureName::FLEET_CAPTAIN}, {});
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"710061", "Choose a ship first"}, {"1400342", "Ship on a route"}, {"1400343", "Officer on a route"},
                 {"1400344", "Officer on a post"}, {"710132", "Effects"}, {"710128", "A"}, {"710129", "B"},
                 {"710130", "C"}, {"710131", "D"}})
            setText(id, text);
        // The layout is read before the window opens, because the tab's parts come from it.
        game::common::Constants::UIC_FLEET() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Fleet.xml")));
        // The bounds give the cells and the captain place a size. at() works from width and
        // height, and presses and drops need points that lie inside these parts.
        testsupport::defineSymbols(R"([
            {"name": "fleet.view.nameBg", "kind": "MovieClip", "bounds": [0, 0, 140, 22]},
            {"name": "fleet.view.captainIcon", "kind": "MovieClip", "bounds": [0, 0, 52, 52]},
            {"name": "fleet.view.{skillIcon,weapon,armor,head,poop}", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
            {"name": "skin.bg.Bg50X50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])",
                                   "fleetTest");
        auto res = testsupport::JsonResource::install();
        for (const char16_t* t : {u"FormationsStaticData", u"SkillsStaticData", u"ShipsStaticData"}) res->json[t] = json("[]");
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        // The requests are only recorded (and go no further): these tests set the models.
        channel.addEventListener(ev::equipment::EquipmentsEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("equipments");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::FleetPutOnPartnerEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::FleetPutOnPartnerEvent&>(e);
            // Ship first, then partner: "on s0 a" puts partner a onto ship s0.
            sent.push_back("on " + p.role_ship_id.toUtf8() + " " + p.role_partner_id.toUtf8());
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::FleetTakeOffPartnerEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& t = static_cast<ev::FleetTakeOffPartnerEvent&>(e);
            sent.push_back("off " + t.role_ship_id.toUtf8() + " " + t.off_partner_id.toUtf8());
            e.stopImmediatePropagation();
        });
        window = Fleet::instance();
        // Opening sends the equipments request, so the listeners above have to be there already
        // for it to be recorded.
        ui->openWindow(window, game::common::WindowName::FLEET_CAPTAIN_TAB);
        // Lets the opening finish; the presses and positions in the tests need the window at rest.
        advance(1000);
        tab = window->captainTab();
    }
    // The channel lives on after the test, and its listeners would write into a fixture that is
    // gone.
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        for (const char16_t* id : {ev::equipment::EquipmentsEvent::EVENT_ID, ev::FleetPutOnPartnerEvent::EVENT_ID,
                                   ev::FleetTakeOffPartnerEvent::EVENT_ID})
            channel.removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::partners::PartnersVO> model() {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    static rt::Value json(const char* text) { return testsupport::json(text); }

    static rt::Ref<PartnerSimpleVO> partner(const Mate& m) {
        auto p = rt::make<PartnerSimpleVO>();
        p->role_partner_id = rt::String::fromUtf8(m.id);
        p->title = p->role_partner_id;
        // A header that is not empty, so the cell has a portrait to show.
        p->header = u"portraits/55/" + p->role_partner_id;
        p->role_ship_id = rt::String::fromUtf8(m.ship);
        p->job_id = m.job;
        p->route_id = m.route;
        return p;
    }
    // Assigns a whole new map, which is what sets off the tab's binding and builds the partner
    // list again.
    static void partners(const std::vector<Mate>& rows) {
        auto map = rt::make<HashMap>();
        for (const Mate& m : rows) map->add(rt::Value(partner(m)));
        model()->partnersHashMap(map);
    }
    static void partners(int n) {
        // The ids are filled in completely before any c_str() is taken. A Mate keeps just the
        // pointer, and the vector has to stay unchanged until partners(rows) has copied the texts.
        std::vector<std::string> ids(static_cast<std::size_t>(n));
        std::vector<Mate> rows;
        for (int i = 0; i < n; ++i) ids[static_cast<std::size_t>(i)] = "p" + std::to_string(i);
        for (const auto& id : ids) rows.push_back({id.c_str()});
        partners(rows);
    }
    // n ships "s0".."s<n-1>"; the first has the captain given (captain id, partner set) and route,
    // and becomes the selected ship.
    static void ships(int n, const char* captainId = "0", bool withPartner = false, std::uint32_t route = 0) {
        auto map = rt::make<HashMap>();
        for (int i = 0; i < n; ++i) {
            auto s = rt::make<ShipSimpleVO>();
            s->role_ship_id = rt::String::fromUtf8("s" + std::to_string(i));
            s->title = s->role_ship_id;
            // "0" is the id of no captain; ships after the first have none.
            s->role_partner_id = i == 0 ? rt::String::fromUtf8(captainId) : rt::String(u"0");
            // Kept apart from the captain id, so that a ship can name a captain without having the
            // partner itself.
            if (i == 0 && withPartner) s->partner = partner({captainId, "s0"});
            if (i == 0) s->route_id = route;
            map->add(rt::Value(s));
        }
        // The old choice is dropped before the new ships arrive, so the tab chooses the first ship
        // of its page instead of keeping one from the previous map.
        main()->selectShip(nullptr);
        main()->ships(map);
    }
    // The role_partner_ids of the partner page on show.
    std::string listed() const {
        // Joined by single blanks in the order of the cells, so one comparison covers both who is
        // listed and in which order; an empty page gives "".
        std::string out;
        for (const auto& cell : tab->dragArry())
            out += (out.empty() ? "" : " ") + cell->data().as<PartnerSimpleVO>()->role_partner_id.toUtf8();
        return out;
    }
    static std::string message() {
        // Asks for the manager without making one. A missing manager, strip or line all give "",
        // which the tests read as no message.
        auto rm = game::net::ResultManager::existing();
        auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
        return line ? line->value.toUtf8() : "";
    }
    // Joins the names from the outermost parent down to d, leaving out the stage itself. The input
    // driver takes such a path to find what to click.
    std::string path(const rt::DisplayObject& d) const {
        std::string out;
        for (const rt::DisplayObject* p = &d; p && p != stage().get(); p = p->parent().get())
            out = p->name().toUtf8() + (out.empty() ? "" : "." + out);
        return out;
    }
    // fx and fy are shares of the width and height: 0.5 and 0.5 is the centre, 0.2 and 0.9 a point
    // near the lower left corner. The result is in stage coordinates, as the driver needs.
    static rt::Point at(const rt::DisplayObject& d, double fx = 0.5, double fy = 0.5) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // Presses at from, moves to to in two steps, holds for ms, and (unless told not to) releases.
    void dragTo(const rt::Point& from, const rt::Point& to, bool release = true, double ms = 400) {
        // The default hold of 400 ms is longer than the 300 ms at which a press no longer counts
        // as a click, so the gesture cannot select the cell as well. Without the release the drag
        // stays under way for the caller to inspect or break off.
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(ms);
        if (release) input().release(to.x, to.y);
    }
    // Presses and releases at the same point, so the time held is all that decides whether it is a
    // click: 200 ms is one, 300 ms is not.
    void clickFor(const rt::DisplayObject& d, double ms) {
        const rt::Point p = at(d);
        input().press(p.x, p.y);
        advance(ms);
        input().release(p.x, p.y);
    }
    // Returns -1 when the first filter is no glow or there is none, which keeps that apart from a
    // glow turned down to 0.
    static double glowAlpha(const rt::DisplayObject& d) {
        auto f = d.filters();
        auto g = f && f->length() > 0 ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
        return g ? g->alpha : -1;
    }

    // These references keep the window and the tab alive after closing; a test that wants them
    // destroyed has to release both.
    rt::Ref<Fleet> window;
    rt::Ref<CaptainTab> tab;
    std::vector<std::string> sent;
};

// A page holds six ships or twelve partners, so seven ships make two pages and thirteen partners
// leave one, p12, for the second.
TEST_F(CaptainTabTest, PagesOfShipsAndPartners) {
    ASSERT_TRUE(tab && tab->stage());
    // Comes from opening the window in SetUp.
    EXPECT_EQ(sent, std::vector<std::string>{"equipments"});
    ships(7);
    EXPECT_EQ(tab->shipPage()->pageNum(), 2);
    EXPECT_EQ(tab->shipList()->data()->length(), 6);
    ASSERT_TRUE(main()->selectShip());
    EXPECT_EQ(main()->selectShip()->role_ship_id, u"s0") << "the first ship of the page is selected";
    EXPECT_EQ(tab->nameText->text(), u"s0");

    struct Row {
        const char* what;
        // Puts the models and the pager into the row's state. The rows run on one tab in turn, so
        // each starts from what the last one left.
        std::function<void()> set;
        int pages, current;
        std::string page;
    };
    const std::vector<Row> rows = {
        {"thirteen", [] { partners(13); }, 2, 1, "p0 p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11"},
        {"on page 2", [&] {
             partners(13);
             tab->equipmentPage()->setCurrentPage(2);
             // Thirteen again still need two pages, so the player stays on page 2 when the list is
             // renewed.
             partners(13);
         },
         2, 2, "p12"},
        {"twelve while page 2 shows", [&] {
             partners(13);
             tab->equipmentPage()->setCurrentPage(2);
             // Twelve fit on one page; the page on show no longer exists and the pager falls back
             // to 1.
             partners(12);
         },
         1, 1, "p0 p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11"},
        // Only "0" is free: "" is unavailable, a ship id is another ship's captain.
        {"only role_ship_id 0", [] { partners({{"a", ""}, {"b"}, {"c", "s3"}, {"d", "0", 2}}); }, 1, 1, "b d"},
        {"nobody listed", [] { partners({{"a", ""}}); }, 0, 0, ""},
        {"an empty map", [] { partners(std::vector<Mate>{}); }, 0, 0, ""},
    };
    for (const Row& r : rows) {
        r.set();
        EXPECT_EQ(tab->equipmentPage()->pageNum(), r.pages) << r.what;
        // With no partner to list there are no pages, and the current page is 0, not 1.
        EXPECT_EQ(tab->equipmentPage()->currentPage(), r.current) << r.what;
        EXPECT_EQ(listed(), r.page) << r.what;
    }
    // The cells by their index on the page.
    partners(3);
    // Cutting off the tab's own path leaves the part below it. Cells are named by their index on
    // the page, so the third one is "2"; paths built from these names depend on it.
    EXPECT_EQ(path(*tab->dragArry()[2]).substr(path(*tab).size()), ".equipmentList.2");
    EXPECT_EQ(path(*tab->shipList()->getChildAt(1)).substr(path(*tab).size()), ".shipList.1");
}

// Thirteen ships fill pages of six, six and one, so s6 opens the second page and the third still
// has a ship to show.
TEST_F(CaptainTabTest, TurningThePages) {
    ships(13);
    partners(13);
    ASSERT_TRUE(tab->shipPage()->nextBtn() && tab->equipmentPage()->nextBtn());
    // The next ship page: its first ship becomes the selected one.
    input().clickOn(rt::String::fromUtf8(path(*tab->shipPage()->nextBtn())));
    // Turning the page also moves the selection. The name text follows it, which shows that the
    // captain part is drawn for the new ship.
    EXPECT_EQ(tab->shipPage()->currentPage(), 2);
    EXPECT_EQ(tab->shipList()->data()->length(), 6);
    ASSERT_TRUE(main()->selectShip());
    EXPECT_EQ(main()->selectShip()->role_ship_id, u"s6");
    EXPECT_EQ(tab->nameText->text(), u"s6");
    // The pager keeps page 3 when the ships shrink to two pages; the list shows page 2.
    input().clickOn(rt::String::fromUtf8(path(*tab->shipPage()->nextBtn())));
    ASSERT_EQ(tab->shipPage()->currentPage(), 3);
    // Twelve ships end with page 2, which runs from s6 to s11. ships() also cleared the choice, so
    // s6 is taken again as the first ship on show.
    ships(12);
    EXPECT_EQ(tab->shipList()->data()->getValueByIndex(0).as<ShipSimpleVO>()->role_ship_id, u"s6");
    // The next partner page, its cells ready for a double click.
    input().clickOn(rt::String::fromUtf8(path(*tab->equipmentPage()->nextBtn())));
    EXPECT_EQ(tab->equipmentPage()->currentPage(), 2);
    EXPECT_EQ(listed(), "p12");
    sent.clear();
    // The request names s6, the ship chosen by the shrunken list, and p12, the one cell of the
    // second partner page.
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    EXPECT_EQ(sent, std::vector<std::string>{"on s6 p12"});
}

// The take-off button depends on the captain's id, the cell and the effect lines on the partner
// object. A ship with the id "c1" but no partner therefore has the button, no cell, and the four
// zero lines.
TEST_F(CaptainTabTest, TheSelectedShipsCaptainPart) {
    struct Row {
        const char* what;
        const char* captain;
        bool partnerSet;
        bool takeOff, cell;
        std::string effects;  // the effects text
    };
    const std::string heading = "<font color='#7d725d'>Effects</font>\n";
    // Without a captain the text is the heading and the four effect names, each with a coloured
    // zero.
    std::string none = heading;
    for (const char* line : {"A", "B", "C", "D"}) none += std::string(line) + "+<font color='#0b7200'>0</font>\n";
    const std::vector<Row> rows = {
        {"no captain", "0", false, false, false, none},
        {"an empty captain id", "", false, false, false, none},
        // The captain's own effect lines follow the heading (this captain has none).
        {"a captain", "c1", true, true, true, heading},
        {"a captain id without its partner", "c1", false, true, false, none},
    };
    for (const Row& r : rows) {
        ships(2, r.captain, r.partnerSet);
        // Names the first ship outright, so that the row does not depend on the tab's own choice.
        main()->selectShip(main()->ships()->getValueByIndex(0).as<ShipSimpleVO>());
        EXPECT_EQ(tab->takeOffBtn->visible(), r.takeOff) << r.what;
        // Stops the test on a mismatch, because the checks below use the cell.
        ASSERT_EQ(bool(tab->selectCaptain), r.cell) << r.what;
        if (r.cell) {
            EXPECT_EQ(tab->selectCaptain->parent().get(), static_cast<rt::DisplayObjectContainer*>(tab.get()));
            EXPECT_EQ(tab->selectCaptain->x(), tab->selectCaptainIcon->x()) << "on the captain place";
            EXPECT_EQ(tab->selectCaptain->y(), tab->selectCaptainIcon->y());
            EXPECT_EQ(tab->selectCaptain->data().as<PartnerSimpleVO>()->role_partner_id, u"c1");
        }
        EXPECT_EQ(tab->captainEffectText->htmlText().toUtf8(), r.effects) << r.what;
        // The warning sits right under the effect text, whose height changes with the number of
        // lines, so it has to be placed again after each change of text.
        EXPECT_EQ(tab->captainWarningText->y(), tab->captainEffectText->y() + tab->captainEffectText->height());
    }
    // Another ship: the captain's cell goes with the old one.
    auto old = tab->selectCaptain;
    ships(2, "c1", true);
    // s1 has the captain id "0", so choosing it must leave the tab without a captain's cell.
    main()->selectShip(main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_FALSE(tab->selectCaptain);
    EXPECT_FALSE(old && old->parent());
}

// The first choice of a ship selects it and the second opens its options. ships() has already made
// s0 the selected ship, so one choice is enough here.
TEST_F(CaptainTabTest, ChoosingTheSelectedShipAgainOpensItsOptions) {
    ships(2);
    auto& options = *Options::getInstance();
    // (The ship cell reports no selection of its own yet: the cell's event is sent for it.)
    auto choose = [&](int i) {
        auto cell = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(tab->shipList()->getChildAt(i));
        // The event carries the cell as its data and is sent from the cell, in the way a list item
        // reports itself.
        cell->dispatchEvent(rt::make<game::components::velmarComponents::events::ItemRendererEvent>(
            game::components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(cell)));
    };
    choose(0);
    EXPECT_TRUE(options.isShow()) << "s0 was selected already";
    // Choosing a different ship moves the selection and closes the options that belonged to s0.
    choose(1);
    EXPECT_FALSE(options.isShow());
    EXPECT_EQ(main()->selectShip()->role_ship_id, u"s1");
}

// Each row drags one cell, releases it on the captain place or on the ship picture, and checks the
// request, the message and where the cell ends up. A refused partner glides home; an accepted one
// leaves the list at once, before any answer has changed the models.
TEST_F(CaptainTabTest, DroppingPartnersAndTheCaptain) {
    struct Row {
        const char* what;
        std::function<void()> setUp;
        // An index into the page's cells, so the order of the partners in setUp matters.
        int cell;        // the partner cell dragged; -1: the captain's cell
        bool onPlace;    // released on the captain place (else on the ship picture)
        std::vector<std::string> sent;
        const char* message;
        const char* where;  // "home" (back at its place in the list), "gone", "dropped" (where it fell), "place"
    };
    auto plain = [] {
        // One partner of each kind: index 0 is free, 1 is on a post, 2 is on a route.
        ships(1);
        partners({{"free"}, {"post", "0", 2}, {"route", "0", 0, 3}});
    };
    const std::vector<Row> rows = {
        {"a free partner onto the place", plain, 0, true, {"on s0 free"}, "", "gone"},
        {"a partner on a post", plain, 1, true, {}, "Officer on a post", "home"},
        {"a partner on a route", plain, 2, true, {}, "Officer on a route", "home"},
        {"the ship on a route",
         [] {
             // The partner is free and the ship is on route 5, so the refusal can come only from
             // the ship.
             ships(1, "0", false, 5);
             partners({{"free"}});
         },
         0, true, {}, "Ship on a route", "home"},
        {"a partner dropped elsewhere", plain, 0, false, {}, "", "home"},
        {"no ship selected",
         [] {
             // The ships go first: with a list still there the tab could choose a ship of its own.
             main()->ships(nullptr);
             main()->selectShip(nullptr);
             partners({{"free"}});
         },
         0, true, {}, "Choose a ship first", "dropped"},
        {"the captain dragged off",
         [] {
             // The captain's cell is released away from its place, which takes the captain off the
             // ship.
             ships(1, "c1", true);
             partners({{"free"}});
         },
         -1, false, {"off s0 c1"}, "", "gone"},
        // The captain on a post (taken since): refused, and back onto its place.
        {"the captain on a post dropped on its place",
         [] {
             ships(1, "c1", true);
             // Changed after the cell was drawn and without telling the tab, so the post has to be
             // noticed at the drop.
             main()->selectShip()->partner->job_id = 2;
             partners({{"free"}});
         },
         -1, true, {}, "Officer on a post", "place"},
        {"the captain dropped back on its place",
         [] {
             // The same drop with the captain on no post: it snaps back without a message, and no
             // request goes out for a ship that already has this captain.
             ships(1, "c1", true);
             partners({{"free"}});
         },
         -1, true, {}, "", "place"},
    };
    for (const Row& r : rows) {
        // A message of an earlier row would otherwise still be on show and be read as this row's.
        rt::Singletons::drop<game::net::ResultManager>();
        main()->selectShip(nullptr);
        r.setUp();
        sent.clear();
        // The reference keeps the cell alive after it leaves the list, so that its parent can
        // still be asked for.
        rt::Ref<CaptainItem> cell = r.cell >= 0 ? tab->dragArry()[static_cast<std::size_t>(r.cell)] : tab->selectCaptain;
        ASSERT_TRUE(cell) << r.what;
        const double x = cell->x(), y = cell->y();
        // 0.7 is inside the place but off its centre. A captain that ends exactly on the icon must
        // have been put there by the tab, not by the release.
        const rt::Point to = r.onPlace ? at(*tab->selectCaptainIcon, 0.7, 0.7) : at(*tab->shipImg, 0.2, 0.9);
        dragTo(at(*cell), to);
        // Read right after the release, before the clock moves: this is where the cell fell, ahead
        // of any glide.
        const double fellX = cell->x(), fellY = cell->y();
        advance(300);
        if (std::string(r.where) == "home") {
            // At 300 ms a cell going home must still be on its way, which tells a glide from a
            // jump. With the 700 ms below, a full second has passed and it has arrived.
            EXPECT_FALSE(cell->x() == x && cell->y() == y) << r.what << ": still gliding after 0.3 s";
        }
        advance(700);
        EXPECT_EQ(sent, r.sent) << r.what;
        EXPECT_EQ(message(), r.message) << r.what;
        const std::string where = r.where;
        if (where == "gone") {
            // Having no parent means the cell is off the display, not merely moved or hidden.
            EXPECT_FALSE(cell->parent()) << r.what;
        } else if (where == "home") {
            EXPECT_TRUE(cell->x() == x && cell->y() == y) << r.what;
        } else if (where == "dropped") {
            EXPECT_TRUE(cell->parent()) << r.what;
            // The cell neither went home nor stayed put: it is where it was released, and that
            // differs from where it began.
            EXPECT_TRUE(cell->x() == fellX && cell->y() == fellY && (fellX != x || fellY != y)) << r.what;
        } else {
            // The cell takes the icon's own coordinates, whatever the point of release was.
            EXPECT_EQ(cell->x(), tab->selectCaptainIcon->x()) << r.what;
            EXPECT_EQ(cell->y(), tab->selectCaptainIcon->y()) << r.what;
        }
    }
}

// Double clicks send the same requests as drags, but a ship on a route is refused only for a drag.
TEST_F(CaptainTabTest, DoubleClicksAndTheTakeOffButton) {
    ships(1, "0", false, 5);  // a route does not stop a double click: the server decides
    partners({{"a"}, {"b"}});
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    // b stays silent, although it was not the one clicked before: the first request blocks the
    // whole list.
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[1])));
    EXPECT_EQ(sent, (std::vector<std::string>{"equipments", "on s0 a"})) << "one request until the list is built again";
    // New cells accept a double click again.
    partners({{"a"}, {"b"}});
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[1])));
    EXPECT_EQ(sent.back(), "on s0 b");
    sent.clear();
    // The captain: its cell's double click and the button take it off; no captain, nothing.
    ships(1, "c1", true);
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->selectCaptain)));
    // Unlike the partner list, the captain is not blocked after the first request: the button
    // sends a second one for the same captain.
    input().clickOn(*tab->takeOffBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"off s0 c1", "off s0 c1"}));
    ships(1);
    EXPECT_FALSE(tab->takeOffBtn->visible());
    sent.clear();
    // No ship selected: refused.
    main()->ships(nullptr);
    main()->selectShip(nullptr);
    partners({{"a"}});
    input().doubleClickOn(rt::String::fromUtf8(path(*tab->dragArry()[0])));
    advance(1000);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(message(), "Choose a ship first");
}

// The first click selects a partner, a second on the same one opens its options, and a click on
// another moves the selection and hides them. The captain's cell shares this selection with the
// list.
TEST_F(CaptainTabTest, ClicksSelectPartnersAndTheSelectedOneOpensItsOptions) {
    ships(1, "c1", true);
    partners({{"a"}, {"b", "0", 2}});
    auto& options = *Options::getInstance();
    // The cells are taken once. The partners are not assigned again in this test, so they stay the
    // ones on show.
    auto a = tab->dragArry()[0], b = tab->dragArry()[1];
    struct Row {
        const char* what;
        rt::Ref<CaptainItem> cell;
        double ms;
        // An empty string stands for no selection, as after the press that was too long.
        const char* selected;  // the model's selected partner afterwards
        bool open;
        const char* menu;  // the entries of the option menu shown
    };
    const std::vector<Row> rows = {
        {"a press of 300 ms is no click", a, 300, "", false, ""},
        {"one of 200 ms is", a, 200, "a", false, ""},
        {"again: the options", a, 200, "a", true, "setDisplayPartner_0"},
        {"another partner: hidden", b, 100, "b", false, ""},
        // A partner on a post may be dismissed.
        {"b again", b, 100, "b", true, "setDisplayPartner_0,setDisplayPartner_1"},
        {"the captain", tab->selectCaptain, 100, "c1", false, ""},
        {"the captain again: never dismissed here", tab->selectCaptain, 100, "c1", true,
         "setDisplayPartner_0"},
    };
    for (const Row& r : rows) {
        // Each row builds on the selection left by the one before, so their order cannot be
        // changed.
        clickFor(*r.cell, r.ms);
        // The pause sets this click apart from the next row's on the same cell, so the two are not
        // taken together.
        advance(600);
        const auto& chosen = model()->seletePartner();
        EXPECT_EQ(chosen ? chosen->role_partner_id.toUtf8() : "", r.selected) << r.what;
        EXPECT_EQ(options.isShow(), r.open) << r.what;
        EXPECT_EQ(testsupport::actionMenuLine(), r.menu) << r.what;
    }
    // The position: 50 right and 40 below the cell, in the game area's coordinates.
    model()->seletePartner(nullptr);
    clickFor(*a, 100);
    advance(600);
    clickFor(*a, 100);
    auto list = tab->captainList();
    // The cell's position is relative to the list and the list's to the tab, so both are added
    // with the offset before the sum is turned into stage coordinates.
    const rt::Point cellAt = tab->localToGlobal(rt::Point(list->x() + a->x() + 50, list->y() + a->y() + 40));
    // The fraction is cut off before the game area's offset is taken away, giving a whole number
    // of pixels.
    EXPECT_EQ(options.x(), static_cast<std::int32_t>(cellAt.x) - game::common::CommonNew::gameStageX());
    EXPECT_EQ(options.y(), static_cast<std::int32_t>(cellAt.y) - game::common::CommonNew::gameStageY());
    // A tap elsewhere closes it: a point action at the ship picture's centre, which lies under
    // the effect text (a label that takes the mouse).
    testsupport::showPictures(*tab->shipImg);
    testsupport::tapAt(input(), *tab->shipImg);
    EXPECT_FALSE(options.isShow());
}

// While a drag is under way the tips stay away, since they would cover the place to drop on, and
// the captain place glows.
TEST_F(CaptainTabTest, ADragShowsNoTipsAndLightsThePlace) {
    ships(2);
    partners({{"a"}, {"b"}});
    auto* guide = game::module::guide::GuideFleetManager::getInstance().get();
    // The guide's counter runs on across drags, so the test looks for a rise of one and not for a
    // fixed number.
    const std::size_t drags = guide->captainDragCalls();
    // Left unreleased, so that the checks below see the tab in the middle of the drag.
    dragTo(at(*tab->dragArry()[0]), at(*tab->shipImg), false);
    EXPECT_EQ(guide->captainDragCalls(), drags + 1) << "a free partner: the guide shows the drop";
    EXPECT_EQ(glowAlpha(*tab->selectCaptainIcon), 1);
    // Passes over another partner and then a ship, two cells that would each bring up a tip of its
    // own kind.
    input().moveOn(rt::String::fromUtf8(path(*tab->dragArry()[1])));
    input().moveOn(rt::String::fromUtf8(path(*tab->shipList()->getChildAt(1))));
    auto partnerTip = game::module::partners::PatnerTipPanel::existing();
    // A tip panel that was never made counts as not shown, hence existing() and the null check.
    EXPECT_FALSE(partnerTip && partnerTip->visible());
    auto shipTip = game::module::gameUI::ShipInfoToolTip::existing();
    EXPECT_FALSE(shipTip && shipTip->visible());
    // The corner of the stage lies off the captain place, so the drag ends without a request. The
    // glow stays on the icon with alpha 0.
    input().release(0, 0);
    EXPECT_EQ(glowAlpha(*tab->selectCaptainIcon), 0);
    // After the drag the tips are back.
    advance(1000);
    // The same partner cell as before, so the tip seen here proves that the drag had held it back.
    input().moveOn(rt::String::fromUtf8(path(*tab->dragArry()[1])));
    ASSERT_TRUE(game::module::partners::PatnerTipPanel::existing());
    EXPECT_TRUE(game::module::partners::PatnerTipPanel::existing()->visible());
}

// Only the first partner is looked at: if it is on a post or a route there is no point, even when
// the second is free.
TEST_F(CaptainTabTest, TheGuidesPointOnTheFirstPartner) {
    struct Row {
        std::vector<Mate> mates;
        bool point;
    };
    const std::vector<Row> rows = {
        {{}, false},
        {{{"a", "0", 2}, {"b"}}, false},
        {{{"a", "0", 0, 3}, {"b"}}, false},
        {{{"a"}, {"b", "0", 2}}, true},
    };
    for (const Row& r : rows) {
        partners(r.mates);
        auto p = tab->getFirstCaptainPoint();
        ASSERT_EQ(bool(p), r.point) << r.mates.size();
        if (!p) continue;
        // The left edge of the list and 20 below its top, in stage coordinates. It comes from the
        // list's position, not from the cell.
        const rt::Point want = tab->localToGlobal(rt::Point(tab->captainList()->x(), tab->captainList()->y() + 20));
        EXPECT_EQ(p->x, want.x);
        EXPECT_EQ(p->y, want.y);
        EXPECT_EQ(window->getFirstCaptainPoint()->y, want.y) << "the window forwards it";
    }
}

// Opening the ship's detail hands it the tab's three bindings, which it can switch off while it is
// open and on again with setParentBind(true).
TEST_F(CaptainTabTest, ResetEmptiesAndTheDetailTakesThreeBindings) {
    ships(2, "c1", true);
    partners(3);
    input().clickOn(rt::String::fromUtf8(path(*tab->nameTitleBg)));
    auto detail = game::module::shipyard::ShipDetail::instance();
    EXPECT_EQ(detail->parentBindArray.size(), 3u);
    // Unbound while the detail is open.
    partners(5);
    // Still the three cells of before: the five new partners did not reach the tab.
    EXPECT_EQ(tab->dragArry().size(), 3u);
    detail->setParentBind(true);
    // The map is assigned after the rebinding, so four cells show that the binding works again.
    partners(4);
    EXPECT_EQ(tab->dragArry().size(), 4u);
    ui->closeAllWindow();
    advance(1000);
    // Closing empties the shared model's choice as well as the tab's own lists, so the next
    // opening starts without a selected ship.
    EXPECT_FALSE(main()->selectShip());
    EXPECT_FALSE(tab->shipList()->data());
    EXPECT_FALSE(tab->captainList()->data());
    EXPECT_FALSE(tab->selectCaptain);
    // Closed, the tab draws nothing new.
    partners(2);
    EXPECT_TRUE(tab->dragArry().empty());
}

// A drag is broken off by closing the window, once with a partner's cell and once with the
// captain's. The release that follows belongs to no drag any more.
TEST_F(CaptainTabTest, TheWindowClosedMidDragLeavesNothingBehind) {
    ships(1, "c1", true);
    partners({{"a"}});
    struct Row {
        const char* what;
        // A function and not a cell, because each row opens the window again and builds new cells.
        std::function<rt::Ref<CaptainItem>()> cell;
    };
    const std::vector<Row> rows = {
        {"a partner cell", [&] { return tab->dragArry()[0]; }},
        {"the captain's cell", [&] { return tab->selectCaptain; }},
    };
    for (const Row& r : rows) {
        // The previous row closed the window, and closing cleared the lists and the selection, so
        // both the window and the models are set up afresh.
        ui->openWindow(window, game::common::WindowName::FLEET_CAPTAIN_TAB);
        advance(1000);
        ships(1, "c1", true);
        partners({{"a"}});
        auto cell = r.cell();
        ASSERT_TRUE(cell) << r.what;
        // This click selects the partner; the next one, on the cell now selected, opens the
        // options.
        clickFor(*cell, 100);
        advance(600);
        clickFor(*cell, 100);  // the options open
        ASSERT_TRUE(Options::getInstance()->isShow()) << r.what;
        // Both the options and the drag are now open when the window closes.
        dragTo(at(*cell), at(*tab->shipImg, 0.2, 0.9), false);
        // Opening the window has sent a request of its own, which is not the one looked for.
        sent.clear();
        ui->closeAllWindow();
        advance(1000);
        // For the captain's cell, a release away from the place would send "off s0 c1" if the drag
        // were still alive.
        input().release(0, 0);
        EXPECT_TRUE(sent.empty()) << r.what;
        EXPECT_FALSE(Options::getInstance()->isShow()) << r.what;
        // Either no glow, read as -1, or one at 0 will do; the place just must not stay lit.
        EXPECT_NE(glowAlpha(*tab->selectCaptainIcon), 1) << r.what;
    }
}

// Destroyed while the ship detail holds its bindings and a drag was under way: the models'
// next assignments and the detail's rebinding reach nothing.
TEST_F(CaptainTabTest, DestroyedWhileTheDetailHoldsItsBindings) {
    ships(1, "c1", true);
    partners({{"a"}});
    input().clickOn(rt::String::fromUtf8(path(*tab->nameTitleBg)));
    auto detail = game::module::shipyard::ShipDetail::instance();
    // The detail now holds bindings that lead to the tab and can outlast it.
    ASSERT_EQ(detail->parentBindArray.size(), 3u);
    dragTo(at(*tab->dragArry()[0]), at(*tab->shipImg, 0.2, 0.9), false);
    // A weak reference does not keep the tab alive, and it can tell afterwards whether the tab is
    // really gone.
    rt::Weak<CaptainTab> gone(tab);
    ui->closeAllWindow();
    advance(1000);
    // The test's two references and the one held as the shared instance have to go together; any
    // that stayed would keep the tab alive and the rest of the test would prove nothing.
    tab = nullptr;
    window = nullptr;
    rt::Singletons::drop<Fleet>();
    ASSERT_FALSE(gone.lock()) << "the tab is destroyed";
    // Ends the drag that was never released, now without a tab to receive it.
    input().release(0, 0);
    // Turns on bindings whose tab no longer exists; the two assignments after it then change the
    // very models they watched.
    detail->setParentBind(true);
    partners(3);
    ships(2, "c1", true);
    advance(1000);
    // The drag and the take-off would have added an "on" or "off" line at the end; the request
    // sent on opening may still stand there.
    EXPECT_TRUE(sent.empty() || sent.back() == "equipments");
}

}  // namespace
