// The formation tab shown in the fleet window: the formation list and the ship list from the
// model's bindings, the pick of a formation (from the loaded copy), pressing, dragging and
// dropping ships through the input driver on the manual and server clocks, clicks and the
// option panel, the selected-ship panel, the guide's points, and the tab destroyed mid-drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/formation/FormationItem.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/fleet/SlotSetVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/net/ResultString.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/SeenViews.h"

namespace {

using game::module::fleet::Fleet;
using game::module::fleet::formation::FormationTab;
using game::module::shipyard::ShipItem;
using game::vo::fleet::FormationSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::json;

// One ship of a test's fleet. Slot 0 means the ship is off the board and appears in the ship list,
// and a route other than 0 means it is under way and may not be placed. The id is a bare pointer,
// so the string behind it must outlive the row.
struct ShipRow {
    const char* id;
    std::uint32_t slot;
    std::uint32_t route = 0;
};

// Each test starts with the fleet window open on its formation tab. A test plays the server with
// reply(), acts through the input driver, and then reads the outcome as short strings: board() for
// the slots, numbers() for the order shown on the ships, and sent for what would have been saved.
// The content and the listener are set up before the window is built, because the window and its
// tabs draw on them from the start.
class FormationTabDragTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1400340", "Opens at {0}"}, {"390011", "Keep one"}, {"390012", "On a route"}, {"390007", "Attack: "},
                 {"390008", "Defence: "}, {"380010", "Supplies: "}, {"380009", "Sailors: "}, {"710069", "Ship"}})
            setText(id, text);
        game::common::Constants::UIC_FLEET() =
            rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                            "assets/xml/UIConfigs/Fleet.xml")));
        // The bounds matter to the tests: at() turns fractions into points through width and
        // height, so a slot without its 70 by 70 box would collapse every point onto its corner.
        // The nine children of fleetBG carry the names by which the diagram's slots are found, and
        // positionView needs its second frame for the marked state.
        testsupport::defineSymbols(R"([
            {"name": "fleet.view.formationSlot", "kind": "MovieClip", "bounds": [0, 0, 70, 70]},
            {"name": "fleet.view.nameBg", "kind": "MovieClip", "bounds": [0, 0, 140, 22]},
            {"name": "fleet.view.{skillIcon,artilleryIcon,defendIcon,dockIcon,sailorIcon}", "kind": "MovieClip"},
            {"name": "fleet.view.positionView", "kind": "MovieClip", "frames": 2, "bounds": [0, 0, 10, 10]},
            {"name": "fleet.view.fleetBG", "kind": "MovieClip", "bounds": [0, 0, 36, 36], "children": [
              {"name": "slot1", "type": "fleet.view.positionView"},
              {"name": "slot2", "type": "fleet.view.positionView"},
              {"name": "slot3", "type": "fleet.view.positionView"},
              {"name": "slot4", "type": "fleet.view.positionView"},
              {"name": "slot5", "type": "fleet.view.positionView"},
              {"name": "slot6", "type": "fleet.view.positionView"},
              {"name": "slot7", "type": "fleet.view.positionView"},
              {"name": "slot8", "type": "fleet.view.positionView"},
              {"name": "slot9", "type": "fleet.view.positionView"}]}])",
                                    "fleetTest");
        // The static tables are empty, so the formations and ships seen in a test are those its
        // own reply() supplies.
        auto res = testsupport::JsonResource::install();
        res->json[u"FormationsStaticData"] = json("[]");
        res->json[u"SkillsStaticData"] = json("[]");
        res->json[u"ShipsStaticData"] = json("[]");
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        // Writes each save as the formation's id, a colon and the slots in the order sent, as in
        // "1: 5=b 1=a". The callback captures the fixture, so it is registered under this and
        // "sent" and has to be removed under the same pair.
        channel.addEventListener(game::events::fleet::SetFormationEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& set = static_cast<game::events::fleet::SetFormationEvent&>(e);
            std::string s = std::to_string(set.selectSlotId) + ":";
            for (const rt::Value& v : set.slots->items()) {
                auto p = v.as<game::vo::fleet::SlotSetVO>();
                s += " " + std::to_string(p->slot) + "=" + p->role_ship_id.toUtf8();
            }
            sent.push_back(s);
        });
        window = Fleet::instance();
        ui->openWindow(window, game::common::WindowName::FLEET_FORMATION_TAB);
        advance(1000);
        tab = window->formationTab();
    }
    void TearDown() override {
        // Taken off before the base class tears down, while the fixture is still whole. Left on
        // the channel, the callback would write to a destroyed fixture at the next save.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
            ->removeEventListener(game::events::fleet::SetFormationEvent::EVENT_ID, this, u"sent");
        WindowFixture::TearDown();
    }

    // Builds a new object on every call, so two calls with the same row give ships that can change
    // apart from each other. The title repeats the id.
    static rt::Ref<ShipSimpleVO> ship(const ShipRow& r) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8(r.id);
        s->title = s->role_ship_id;
        s->slot = r.slot;
        s->route_id = r.route;
        return s;
    }
    // A formation of that id with the slots listed ("1o,2o,5o,8c": open and closed, in order).
    static rt::Ref<FormationSimpleVO> formation(std::uint32_t id, const std::string& slots) {
        // Cuts the list at the commas; the last character of an entry is its state and the rest
        // its number, so "8c" becomes {"slot": 8, "open": "false"}, with the state passed as text.
        // Every entry has to end in its letter, and only "o" means open. An empty string gives a
        // formation without slots.
        std::string rows;
        for (std::size_t i = 0; i < slots.size();) {
            std::size_t end = slots.find(',', i);
            if (end == std::string::npos) end = slots.size();
            const std::string one = slots.substr(i, end - i);
            rows += std::string(rows.empty() ? "" : ",") + "{\"slot\": " + one.substr(0, one.size() - 1) +
                    ", \"open\": \"" + (one.back() == 'o' ? "true" : "false") + "\"}";
            i = end + 1;
        }
        return FormationSimpleVO::getInstanceByObject(json("{\"formation_id\": " + std::to_string(id) +
                                                           ", \"title\": \"F" + std::to_string(id) + "\", \"slots\": [" + rows + "]}"));
    }
    // What a "fleet/formation" reply does to the model: the loaded copy and the working copy,
    // the formations with the current one, then the ships.
    void reply(const std::vector<rt::Ref<FormationSimpleVO>>& formations, std::uint32_t current,
               const std::vector<ShipRow>& ships) {
        // The two maps get ship objects of their own rather than sharing them. Moving a ship in
        // the working copy must not move it in the loaded one, or a newly picked formation would
        // start from the moved ships.
        auto loaded = rt::make<game::utils::HashMap>();
        auto working = rt::make<game::utils::HashMap>();
        for (const auto& r : ships) {
            loaded->add(rt::Value(ship(r)));
            working->add(rt::Value(ship(r)));
        }
        FormationTab::startData() = loaded;
        FormationTab::tempData() = working;
        auto list = rt::make<game::utils::HashMap>();
        for (const auto& f : formations) list->add(rt::Value(f));
        const auto& vo = game::model::FleetModelLocator::getInstance()->formationVO;
        // A plain field, written before the list is set, so that the current id is already right
        // when the setter below reaches the tab's bindings.
        vo->formation_id = current;
        vo->formationList(list);
        // The ships go last, when both copies and the formations are in place for the rebuild they
        // set off. The model gets a clone, so its map and the tab's working map are two
        // containers.
        main()->ships(rt::as<game::utils::HashMap>(working->clone()));
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }

    // Keeps the order of slotsArr and does not sort. That order is part of what the tests expect:
    // a ship just dropped comes first, as in "3=c 1=a 2=b".
    std::string board() const {
        std::string out;
        for (const rt::Value& v : tab->slotsArr()->items()) {
            auto s = v.as<game::vo::fleet::SlotSetVO>();
            out += (out.empty() ? "" : " ") + std::to_string(s->slot) + "=" + s->role_ship_id.toUtf8();
        }
        return out;
    }
    // The order numbers the board views show, by slot: "1:1 5:2".
    std::string numbers() const {
        // Sorted by slot, unlike board(), so the result does not depend on the order in which the
        // views were made.
        std::vector<std::pair<std::uint32_t, std::string>> rows;
        for (const auto& view : tab->formationShips())
            rows.emplace_back(view->data().as<ShipSimpleVO>()->slot, view->sortText->text().toUtf8());
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (const auto& [slot, n] : rows) out += (out.empty() ? "" : " ") + std::to_string(slot) + ":" + n;
        return out;
    }
    std::string listed() const {
        std::string out;
        for (const auto& view : tab->listShips()) out += (out.empty() ? "" : " ") + view->data().as<ShipSimpleVO>()->role_ship_id.toUtf8();
        return out;
    }
    // Gives null when no ship stands on the slot; callers have to check before they press.
    rt::Ref<ShipItem> boardView(std::uint32_t slot) const {
        for (const auto& view : tab->formationShips())
            if (view->data().as<ShipSimpleVO>()->slot == slot) return view;
        return nullptr;
    }
    // Takes the point as fractions of the object's size and returns it in stage coordinates, which
    // the input driver expects: 0.5 and 0.5 is the centre, 1 the right or bottom edge, and more
    // than 1 lies outside.
    static rt::Point at(const rt::DisplayObject& d, double fx, double fy) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // Slots count from 1 and slotClips from 0. A 0 would wrap round to a huge index, so a drop off
    // the board needs a point of its own.
    rt::Point slotAt(std::uint32_t n, double fx = 0.5, double fy = 0.5) const { return at(*tab->slotClips()[n - 1], fx, fy); }
    // Presses the view, moves to the point, holds for ms, releases.
    void dragTo(const rt::Ref<ShipItem>& view, const rt::Point& to, double ms = 400) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on and its
        // next checks fail too.
        ASSERT_TRUE(view);
        const rt::Point from = at(*view, 0.5, 0.5);
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        // The default of 400 ms is longer than the 300 ms at which a press stops counting as a
        // click, so a drag made here is not also taken for a selection.
        advance(ms);
        input().release(to.x, to.y);
    }
    // The floating message shown since the result queue was last dropped ("" for none).
    static std::string message() {
        // Asks for the manager without creating one. Each step may find nothing, and then the
        // result is the empty string.
        auto rm = game::net::ResultManager::existing();
        auto item = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        auto line = item ? item->data().as<game::vo::net::ResultString>() : nullptr;
        return line ? line->value.toUtf8() : "";
    }

    rt::Ref<Fleet> window;
    // A strong reference: a test that wants the tab destroyed has to clear this one too.
    rt::Ref<FormationTab> tab;
    // One entry for each save, oldest first. Tests clear it after their preparation so that only
    // the step under test is counted.
    std::vector<std::string> sent;
};

TEST_F(FormationTabDragTest, TheRepliesBuildTheFormationListTheBoardAndTheShipList) {
    ASSERT_TRUE(tab && tab->stage());
    // Formation 3 has no open slot: not listed.
    reply({formation(1, "1o,2o,5o,8c"), formation(2, "4o,5o,6o"), formation(3, "9c")}, 2,
          {{"a", 4}, {"b", 0}, {"c", 0}, {"e", 5}});
    EXPECT_EQ(tab->formationList()->data()->length(), 2);
    ASSERT_TRUE(tab->shownFormation());
    EXPECT_EQ(tab->shownFormation()->formation_id, 2u);
    // Ships a and e have slots and stand on the board, numbered 1 and 2 by rising slot; b and c
    // have slot 0 and make up the two in the ship list.
    EXPECT_EQ(board(), "4=a 5=e");
    EXPECT_EQ(numbers(), "4:1 5:2");
    EXPECT_EQ(tab->listShips().size(), 2u);
    // The current formation's item glows, the other does not.
    auto item = [&](int i) { return rt::as<game::module::fleet::formation::FormationItem>(tab->formationList()->getChildAt(i)); };
    // Reads the first filter without a check, so every item must carry a glow. The current
    // formation is told from the others by the alpha, 1 against 0, and not by the filter being
    // there.
    auto glowAlpha = [](const rt::Ref<rt::DisplayObject>& d) {
        return rt::as<rt::GlowFilter>(d->filters()->get(0).as<rt::Object>())->alpha;
    };
    EXPECT_EQ(glowAlpha(item(0)), 0);
    EXPECT_EQ(glowAlpha(item(1)), 1);
    // The shown formation's diagram marks its slots, the ship's slot too.
    auto diagram = [&](int i, int n) { return rt::as<rt::MovieClip>(item(i)->fleet()->getChildByName(u"slot" + rt::numberToString(n))); };
    // Formation 2 lists the slots 4, 5 and 6, so slot 4 is on the marked frame and slot 1 stays on
    // the first. Slot 8 of formation 1 is closed: it is marked all the same and differs only by
    // its grey filter.
    EXPECT_EQ(diagram(1, 4)->currentFrame(), 2);
    EXPECT_EQ(diagram(1, 1)->currentFrame(), 1);
    EXPECT_EQ(diagram(0, 8)->currentFrame(), 2);
    EXPECT_EQ(diagram(0, 8)->filters()->length(), 1u) << "a closed slot is grey";
    // A reply of another action while shown rebuilds from the model's ships; hidden it does not.
    auto ships = rt::make<game::utils::HashMap>();
    ships->add(rt::Value(ship({"a", 5})));
    ships->add(rt::Value(ship({"e", 6})));
    // Only the model's ships change here; the loaded and working copies stay as the reply left
    // them. The board follows, so it was rebuilt from what the model was given.
    main()->ships(ships);
    EXPECT_EQ(board(), "5=a 6=e");
    ui->closeWindow(window);
    advance(1000);
    auto later = rt::make<game::utils::HashMap>();
    later->add(rt::Value(ship({"a", 4})));
    main()->ships(later);
    EXPECT_EQ(board(), "");
    EXPECT_TRUE(tab->formationShips().empty());
}

TEST_F(FormationTabDragTest, PagesOfSixShips) {
    // Thirteen ships fill two pages of six and leave one for a third, twelve fill exactly two, and
    // none still gives one empty page. The extra ship on the board must not count: with it the
    // twelve would be thirteen and need a third page.
    const struct {
        int ships;
        int pages, onFirst;
    } rows[] = {{13, 3, 6}, {12, 2, 6}, {5, 1, 5}, {0, 1, 0}};
    for (const auto& r : rows) {
        std::vector<std::string> ids;
        std::vector<ShipRow> ships = {{"onBoard", 1}};
        // All the strings are made before the next loop takes their c_str(). Adding to ids later
        // could move them and leave the rows with dangling pointers.
        for (int i = 0; i < r.ships; ++i) ids.push_back("s" + std::to_string(i));
        for (const auto& id : ids) ships.push_back({id.c_str(), 0});
        reply({formation(1, "1o")}, 1, ships);
        EXPECT_EQ(tab->page()->pageNum(), r.pages) << r.ships;
        EXPECT_EQ(static_cast<int>(tab->listShips().size()), r.onFirst) << r.ships;
    }
}

TEST_F(FormationTabDragTest, PickingAFormationStartsFromTheLoadedShips) {
    reply({formation(1, "1o,2o,3o"), formation(2, "5o,4o,6o")}, 1, {{"a", 1}, {"b", 2}, {"c", 0}});
    // c is dropped on slot 3 and saved: the loaded copy does not have it there.
    dragTo(tab->listShips()[0], slotAt(3));
    EXPECT_EQ(board(), "3=c 1=a 2=b");
    ASSERT_EQ(sent.size(), 1u);
    sent.clear();
    // The argument is the place in the list, not the formation's id: pick(1) picks formation 2 and
    // pick(0) formation 1.
    auto pick = [&](int i) {
        input().clickOn(*tab->formationList()->getChildAt(i));
        advance(100);
    };
    pick(1);  // the first pick of the visit sends nothing
    // The board had three ships, yet only two come over. In the loaded copy a is on 1, b on 2 and
    // c on none, so a and b take the first open slots in the order formation 2 lists them, 5 and
    // then 4, and the saved drop of c is not carried along.
    EXPECT_EQ(board(), "5=a 4=b");
    EXPECT_TRUE(sent.empty());
    pick(1);  // the shown one again: nothing
    EXPECT_TRUE(sent.empty());
    // Back to the first: the two ships, in the order of their slots under the second (b on 4,
    // a on 5), fill its open slots; the change is saved.
    pick(0);
    EXPECT_EQ(board(), "1=b 2=a");
    EXPECT_EQ(sent, (std::vector<std::string>{"1: 1=b 2=a"}));
}

TEST_F(FormationTabDragTest, DropsOnTheBoard) {
    // Each row starts from the same formation with the open slots 1, 5 and 2. The ship that moved
    // heads the board's order, so a swap of a on 1 and b on 5 reads "5=a 1=b". A list ship dropped
    // on an occupied slot sends the other ship off the board. A drop that changes nothing or is
    // refused leaves the order as it was and saves nothing.
    const struct {
        const char* what;
        std::vector<ShipRow> ships;
        const char* from;  // "list" (the first list ship) or a board slot number
        // Slots start at 1, which leaves 0 free to mean a point off the board.
        int to;            // a slot, or 0 for off the board
        const char* board;
        const char* numbers;
        const char* sent;  // "" for nothing sent
        const char* message;
    } rows[] = {
        {"list ship to a free slot", {{"a", 1}, {"b", 0}}, "list", 5, "5=b 1=a", "1:1 5:2", "1: 5=b 1=a", ""},
        {"list ship to an occupied slot", {{"a", 1}, {"b", 0}}, "list", 1, "1=b", "1:1", "1: 1=b", ""},
        {"board swap", {{"a", 1}, {"b", 5}}, "1", 5, "5=a 1=b", "1:1 5:2", "1: 5=a 1=b", ""},
        {"board move to a free slot", {{"a", 1}, {"b", 5}}, "1", 2, "2=a 5=b", "2:1 5:2", "1: 2=a 5=b", ""},
        {"own slot", {{"a", 1}, {"b", 5}}, "5", 5, "1=a 5=b", "1:1 5:2", "", ""},
        {"off the board with two", {{"a", 1}, {"b", 5}}, "1", 0, "5=b", "5:1", "1: 5=b", ""},
        {"the last ship off", {{"a", 1}}, "1", 0, "1=a", "1:1", "", "Keep one"},
        {"a ship on a route", {{"a", 1}, {"r", 0, 7}}, "list", 2, "1=a", "1:1", "", "On a route"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        reply({formation(1, "1o,5o,2o")}, 1, r.ships);
        sent.clear();
        // Copied into a string so that the comparison with "list" looks at the text; two char
        // pointers would be compared by address.
        const std::string source = r.from;
        auto view = source == "list" ? tab->listShips().at(0) : boardView(static_cast<std::uint32_t>(std::stoi(source)));
        const rt::Point to = r.to ? slotAt(static_cast<std::uint32_t>(r.to)) : at(*tab, 0.02, 0.95);
        ASSERT_TRUE(view);
        // The drag is written out here instead of using dragTo(), because the message queue has to
        // be dropped between the hold and the release.
        const rt::Point from = at(*view, 0.5, 0.5);
        input().press(from.x, from.y);
        input().move(to.x, to.y);
        advance(400);
        // Anything shown up to now goes with the manager, so a refusal read afterwards comes from
        // this release and not from an earlier row.
        rt::Singletons::drop<game::net::ResultManager>();
        input().release(to.x, to.y);
        advance(1000);  // the return tween and the first message's fade-in end
        // A saved drop's request fails here (no server): its error may be the message shown.
        if (*r.message)
            EXPECT_EQ(message(), r.message);
        else
            for (const char* refusal : {"Keep one", "On a route"}) EXPECT_NE(message(), refusal);
        EXPECT_EQ(board(), r.board);
        EXPECT_EQ(numbers(), r.numbers);
        // The expected list has no entry or exactly one, so a drop that saved twice would fail
        // here as well.
        EXPECT_EQ(sent, std::string(r.sent).empty() ? std::vector<std::string>{} : std::vector<std::string>{r.sent});
    }
}

TEST_F(FormationTabDragTest, TheFreeSlotsGlowWhileAShipIsDraggedExceptOneOnARoute) {
    // Looks at the open slots only and joins the numbers of those whose glow has alpha 1. A slot
    // without filters counts as dark, and so does one whose glow is at another alpha.
    auto glowing = [&] {
        std::string out;
        for (std::uint32_t n : tab->openSlots()) {
            const auto& f = tab->slotClips()[n - 1]->filters();
            auto g = f && f->length() ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
            if (g && g->alpha == 1) out += std::to_string(n);
        }
        return out;
    };
    // "25" stands for the two slots 2 and 5: a holds slot 1, so these are the free ones. With a
    // route set on b nothing may light up, since that ship cannot be dropped anywhere.
    const struct {
        std::uint32_t route;
        const char* glow;
    } rows[] = {{0, "25"}, {7, ""}};
    for (const auto& r : rows) {
        reply({formation(1, "1o,2o,5o")}, 1, {{"a", 1}, {"b", 0, r.route}});
        const rt::Point from = at(*tab->listShips()[0], 0.5, 0.5);
        input().press(from.x, from.y);
        input().move(from.x + 30, from.y);
        EXPECT_EQ(glowing(), r.glow) << r.route;
        // The glow is read right after this, before the clock moves, so it has to go in the
        // release itself and not in a later tween.
        input().release(from.x + 30, from.y);
        EXPECT_EQ(glowing(), "") << "the glow goes with the release";
        advance(500);
    }
}

TEST_F(FormationTabDragTest, ADropOnTheRightOrBottomEdgeOfASlotCounts) {
    // The points are fractions of the slot, whose box is 70 wide: 1 is x = 70, exactly on the
    // edge, and still hits, while 1.05 is x = 73.5 and misses. A miss leaves the ship in the list
    // and saves nothing.
    const struct {
        double fx, fy;
        bool hit;
    } rows[] = {{1, 0.5, true}, {0.5, 1, true}, {1, 1, true}, {1.05, 0.5, false}};
    for (const auto& r : rows) {
        reply({formation(1, "1o,5o")}, 1, {{"a", 1}, {"b", 0}});
        sent.clear();
        dragTo(tab->listShips()[0], slotAt(5, r.fx, r.fy));
        advance(500);
        EXPECT_EQ(board(), r.hit ? "5=b 1=a" : "1=a") << r.fx << "," << r.fy;
        EXPECT_EQ(sent.size(), r.hit ? 1u : 0u);
    }
}

TEST_F(FormationTabDragTest, AShortClickSelectsASecondOpensTheOptionsALongPressDoesNothing) {
    auto& options = *game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    // A press of 250 ms still selects and one of 300 ms no longer does, so the limit lies above
    // the first and not above the second. A press and release without any time between them counts
    // as a click.
    const struct {
        double pressMs;
        bool selected;
    } rows[] = {{250, true}, {300, false}, {0, true}};
    for (const auto& r : rows) {
        reply({formation(1, "1o")}, 1, {{"a", 1}, {"b", 0}});
        // The selection and the option panel outlive a row, so both are reset. Otherwise the first
        // click of the next row could land on a ship already selected and open the options.
        main()->selectShip(nullptr);
        options.removeEvent();
        auto view = tab->listShips()[0];
        const rt::Point p = at(*view, 0.5, 0.5);
        input().press(p.x, p.y);
        advance(r.pressMs);
        input().release(p.x, p.y);
        advance(500);
        EXPECT_EQ(main()->selectShip() != nullptr, r.selected) << r.pressMs;
        EXPECT_FALSE(options.isShow());
        if (!r.selected) continue;
        // View and point are fetched again instead of reused, so the second click finds the ship
        // even if the selection has rebuilt the list.
        view = tab->listShips()[0];
        const rt::Point q = at(*view, 0.5, 0.5);
        input().press(q.x, q.y);
        advance(100);
        input().release(q.x, q.y);
        EXPECT_TRUE(options.isShow()) << "the second click on the selected ship";
        // Compares addresses: the panel has to hold the very ship object of the view, not an equal
        // one.
        EXPECT_EQ(options.ship().as<ShipSimpleVO>().get(), view->data().as<ShipSimpleVO>().get());
        // A click elsewhere closes it.
        const rt::Point off = at(*tab, 0.9, 0.95);
        input().click(off.x, off.y);
        EXPECT_FALSE(options.isShow());
    }
    // The list is not cleared in any row, so this covers all the clicks above together.
    EXPECT_TRUE(sent.empty()) << "clicks save nothing";
}

TEST_F(FormationTabDragTest, TheSelectedShipPanel) {
    reply({formation(1, "1o")}, 1, {{"a", 1}});
    // No ship selected: a name click does nothing.
    input().clickOn(*rt::as<rt::InteractiveObject>(tab->nameTitleBg));
    EXPECT_FALSE(testsupport::shipDetailOpen());
    auto s = ship({"a", 1});
    s->title = u"Frigate";
    s->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
    // Attack is made of two parts: 120 from the ship's base and 30 from the one item fitted. The
    // label shows them apart and the tool tip shows the sum, 150. The item adds no defence, so
    // that stays at 80.
    s->shipBase->attack = 120;
    s->shipBase->defence = 80;
    s->stuffs = rt::make<rt::Array>();
    auto cannon = rt::make<game::vo::item::ItemStuffVO>();
    cannon->attack = 30;
    s->stuffs->push(rt::Value(cannon));
    // Supplies and sailors are read from this second object, not from shipBase. The ship without
    // it, further down, therefore leaves the 40 and 12 in place.
    s->shipAttribute = rt::make<game::vo::shipyard::ShipBaseVO>();
    s->shipAttribute->supplies = 40;
    s->shipAttribute->sailors = 12;
    main()->selectShip(s);
    // rfind with position 0 finds a match only at the very start, so the label has to begin with
    // the base value.
    EXPECT_EQ(tab->attText->htmlText().toUtf8().rfind("120", 0), 0u) << tab->attText->htmlText().toUtf8();
    EXPECT_NE(tab->attText->htmlText().toUtf8().find("+ 30"), std::string::npos);
    EXPECT_EQ(tab->attText->toolTip().toUtf8(), "Attack: 150");
    EXPECT_EQ(tab->defText->toolTip().toUtf8(), "Defence: 80");
    EXPECT_EQ(tab->supText->text().toUtf8(), "40");
    EXPECT_EQ(tab->sailorText->toolTip().toUtf8(), "Sailors: 12");
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Frigate");
    // A ship without attributes keeps the supplies and sailors shown.
    auto bare = ship({"b", 0});
    bare->title = u"Sloop";
    main()->selectShip(bare);
    EXPECT_EQ(tab->supText->text().toUtf8(), "40");
    EXPECT_EQ(tab->sailorText->text().toUtf8(), "12");
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Sloop");
    // The name opens the detail, whose opening stops the tab's bindings until it closes.
    input().clickOn(*rt::as<rt::InteractiveObject>(tab->nameTitleBg));
    ASSERT_TRUE(testsupport::shipDetailOpen());
    EXPECT_EQ(testsupport::shipDetailShip(), "Sloop");
    main()->selectShip(s);
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Sloop") << "stopped while the detail is open";
    // Turns the tab's bindings on again directly, without closing the detail through the pointer.
    game::module::shipyard::ShipDetail::instance()->setParentBind(true);
    // The ship s is already the selected one, set while the bindings were stopped. Going through
    // the other ship makes choosing s a real change that the bindings can pass on.
    main()->selectShip(bare);
    main()->selectShip(s);
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Frigate");
}

TEST_F(FormationTabDragTest, TheGuidePoints) {
    reply({formation(1, "1o,2o")}, 1, {{"a", 1}, {"b", 0}});
    EXPECT_TRUE(window->getFirstShipPoint()) << "a free slot and a list ship";
    EXPECT_FALSE(window->getFormationAcceptBtnPoint());
    // Puts b on slot 2, the last free one. With both slots taken the first ship's point goes away
    // and the accept button's takes its place, so the two are never given together here.
    dragTo(tab->listShips()[0], slotAt(2));
    EXPECT_FALSE(window->getFirstShipPoint()) << "no free slot";
    auto p = window->getFormationAcceptBtnPoint();
    ASSERT_TRUE(p);
    // The guide points 20 below the button's origin, converted from the tab's coordinates to the
    // stage's. The comparison below is exact, which works because both sides come from the same
    // conversion.
    const rt::Point expected = tab->localToGlobal(rt::Point(tab->acceptBtn->x(), tab->acceptBtn->y() + 20));
    EXPECT_EQ(p->x, expected.x);
    EXPECT_EQ(p->y, expected.y);
}

TEST_F(FormationTabDragTest, TheTabDestroyedMidDragLeavesNothingBehind) {
    // A tab of its own on the stage (the window registry holds the fleet window by design).
    ui->closeWindow(window);
    advance(1000);
    auto own = rt::make<FormationTab>();
    stage()->addChild(own);
    own->show();
    advance(1000);
    // Replaces the fixture's reference to the window's own tab, so the helpers work on the new
    // one. It also makes this a reference that has to be cleared below.
    tab = own;
    reply({formation(1, "1o,2o")}, 1, {{"a", 1}, {"b", 0}});
    auto view = own->listShips().at(0);
    const rt::Point from = at(*view, 0.5, 0.5);
    input().press(from.x, from.y);
    input().move(from.x + 20, from.y + 20);
    // Proves that the drag is under way. Without it the test could pass without ever destroying a
    // tab in the middle of one.
    ASSERT_TRUE(own->drag().cell());
    rt::Weak<FormationTab> weak = own;
    // The stage, the two variables and the pressed view are let go in turn. The weak reference
    // must then be dead, so a listener, a binding or the drag that kept a strong reference would
    // show up here.
    stage()->removeChild(own);
    own = nullptr;
    tab = nullptr;
    view = nullptr;
    EXPECT_FALSE(weak.lock()) << "nothing holds the tab";
    // The pointer, the model and the clocks go on without it.
    input().move(from.x + 40, from.y + 40);
    input().release(from.x + 40, from.y + 40);
    main()->ships(rt::make<game::utils::HashMap>());
    main()->selectShip(ship({"a", 1}));
    // Lets timers and tweens started by the drag run out; none of them may reach the destroyed
    // tab.
    advance(1000);
}

}  // namespace

namespace {

TEST_F(FormationTabDragTest, APressPointsTheGuideWhileItsTargetIsTheTab) {
    auto& guide = *game::module::guide::GuideManager::getInstance();
    testsupport::GuideWatch watch(*ui);
    // The text the guide shows after a press, or "hide" when it was hidden, "" for nothing. The
    // release follows once it is read (its selection has the fleet's guide step re-point).
    auto pressAndRead = [&](const rt::Ref<ShipItem>& view) {
        // Both counters are noted before the press, so only what the press itself causes is
        // reported. A hide takes precedence over an arrow. From an arrow such as "040236|3|2" only
        // the first six characters are kept.
        const auto calls = watch.operations();
        const int hides = ui->hideGuideCalls;
        const rt::Point p = at(*view, 0.5, 0.5);
        input().press(p.x, p.y);
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        std::string shown;
        if (static_cast<int>(ui->hideGuideCalls) > hides) shown = "hide";
        else if (watch.operations() != calls) shown = watch.arrow().substr(0, 6);
        input().release(p.x, p.y);
        advance(500);
        return shown;
    };
    auto target = rt::make<game::vo::guide::GuideTragetVO>();
    target->tab = u"formationTab";
    main()->nowPanelName(u"formationTab");
    // This wait uses up the check that naming the panel sets off; otherwise it could fall into the
    // first row's reading and be taken for the press's effect.
    advance(game::module::guide::GuideManager::CHECK_DELAY_MS);  // the panel's own check
    // With the tab as the target, what is shown depends on where the pressed ship is and whether a
    // slot is free. In the third row a and b fill both open slots, so the text differs from that
    // of the second, though the same board ship is pressed. Without a target the press hides the
    // guide.
    const struct {
        const char* what;
        std::vector<ShipRow> ships;
        const char* press;  // "list" or "board"
        bool targeted;
        const char* shown;
    } rows[] = {
        {"a list ship, a free slot", {{"a", 1}, {"b", 0}}, "list", true, "040204"},
        {"a board ship, a free slot", {{"a", 1}, {"b", 0}}, "board", true, "040236"},
        {"the board full", {{"a", 1}, {"b", 2}}, "board", true, "040201"},
        {"no guide target", {{"a", 1}, {"b", 0}}, "list", false, "hide"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        reply({formation(1, "1o,2o")}, 1, r.ships);
        guide.currentGuideTarget(r.targeted ? target : nullptr);
        const auto view = std::string(r.press) == "list" ? tab->listShips().at(0) : boardView(1);
        EXPECT_EQ(pressAndRead(view), r.shown);
    }
    // The release of a list ship leaves the fleet's step pointing at the list's first ship.
    reply({formation(1, "1o,2o")}, 1, {{"a", 1}, {"b", 0}});
    guide.currentGuideTarget(target);
    EXPECT_EQ(pressAndRead(tab->listShips().at(0)), "040204");
    // Read after pressAndRead() has released the ship, so the arrow is already the one that the
    // selection left, not the one from the press.
    EXPECT_EQ(watch.arrow(), "040236|3|2");
    // Another tab as the target: nothing.
    target->tab = u"equipmentTab";
    guide.currentGuideTarget(target);
    reply({formation(1, "1o,2o")}, 1, {{"a", 1}, {"b", 0}});
    EXPECT_EQ(pressAndRead(tab->listShips().at(0)), "");
    // The manager is shared, so the target is cleared rather than left set when the test ends.
    guide.currentGuideTarget(nullptr);
}

}  // namespace

namespace {

TEST_F(FormationTabDragTest, AFormationItemMarksItsListedSlotsAndSelectsOnClick) {
    using game::module::fleet::formation::FormationItem;
    // Being listed is what marks a slot: 5 is closed in the first row and is marked along with 1
    // and 9. A formation without slots still has its diagram, with nothing marked.
    const struct {
        const char* slots;
        const char* marked;  // the diagram's slots on frame 2
    } rows[] = {{"1o,5c,9o", "159"}, {"", ""}, {"2c", "2"}};
    for (const auto& r : rows) {
        auto f = *r.slots ? formation(4, r.slots) : FormationSimpleVO::getInstanceByObject(json(R"({"formation_id": 4, "slots": []})"));
        f->title = u"Wedge";
        f->introduction = u"Sharp";
        auto item = rt::make<FormationItem>();
        item->setData(rt::Value(f));
        ASSERT_TRUE(item->fleet()) << r.slots;
        std::string marked;
        for (int n = 1; n <= 9; ++n)
            if (rt::as<rt::MovieClip>(item->fleet()->getChildByName(u"slot" + rt::numberToString(n)))->currentFrame() == 2)
                marked += std::to_string(n);
        EXPECT_EQ(marked, r.marked) << r.slots;
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(item)->toolTip().toUtf8(), "Wedge\nSharp");
    }
    auto item = rt::make<FormationItem>();
    item->setData(rt::Value(formation(4, "1o")));
    // The input driver works through the stage, so the item has to be on it before it can be
    // clicked.
    stage()->addChild(item);
    int selections = 0;
    // The callback writes to the local counter by reference, so the item must not send this event
    // after the test has ended.
    item->addEventListener(game::components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED, this, u"pick",
                           [&](rt::Event&) { ++selections; });
    input().clickOn(*item);
    EXPECT_EQ(selections, 1);
    const rt::Point p = at(*item, 0.5, 0.5);
    input().move(p.x + 1, p.y + 1);
    EXPECT_EQ(selections, 1) << "hovering selects nothing";
    // Being selected adds no filter to the item itself. The glow of the current formation seen in
    // the window's list therefore does not come from this call.
    item->setSelected(true);
    EXPECT_FALSE(item->filters() && item->filters()->length()) << "no selection glow";
    stage()->removeChild(item);
}

}  // namespace
