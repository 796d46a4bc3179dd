// The shipyard's inheritance tab on the bundled layout: the ship list's pages less the slot
// ships, the slots and their panels, the ship list changing under the slots, the drop rules with
// their tips and warnings, the options and the level preview, the inherit button's checks and
// the price panel it confirms, dragging ships out of and between the slots, clicks and the ship
// option menu, the slot glow while dragging, the inheritance reply, and a tab reset or destroyed
// mid-drag or mid-glide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritRaido.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/GBox.h"
#include "support/FeedbackLog.h"
#include "support/SourceDir.h"

namespace {

using game::module::shipyard::ShipItem;
using game::module::shipyard::inherit::ShipInheritTab;
using game::utils::HashMap;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
namespace ev = game::events::shipyard::inherit;
using Options = game::module::gameUI::chatnew::ChatUserOptionTipPanel;

// The fields are ordered for short braces: {"a", 30} is a ship of level 30 with rarity 2, no
// spirit state and no enhancement. id is a borrowed pointer, so its text must outlive the row.
struct Sh {
    const char* id;
    std::uint32_t level = 10;
    std::uint32_t rare = 2;
    int spirit = -1;        // no spirit state
    bool enhancing = false;  // an enhancement with time left
};

// Drives the tab with real pointer input and a hand-moved clock. Its requests are caught in sent
// and go unanswered, so a test plays the reply itself, through setRadioList or by setting
// shipInheritHashMap on the model.
class ShipInheritTabTest : public BuyPanelFixture {
protected:
    // Texts, layout and symbols are set before a tab is built, and the request listeners before
    // one is shown, because showing it already sends a request.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // Each text is its own key in brackets, so an expectation such as "[380052]" names exactly
        // which message was shown. The three texts below also carry placeholders, which makes the
        // inserted values visible.
        for (const char* id : {"380082", "380083", "380048", "380049", "380056", "380057", "380053", "380106", "380054",
                               "380107", "380055", "380108", "380052", "380105", "380114", "380117", "1400385",
                               "380050", "010302"})
            setText(id, std::string("[") + id + "]");
        setText("380084", "[380084 {0}]");
        setText("380085", "[380085 {0}]");
        setText("380111", "[380111 {0} {1}]");
        game::common::Constants::UIC_SHIPYARD() = testsupport::bundledUiConfig("Shipyard.xml");
        defineSymbols(R"([
            {"name": "shipyard.inherit.shipBox", "kind": "MovieClip", "bounds": [0, 0, 82, 74]},
            {"name": "shipyard.inherit.spark", "kind": "MovieClip", "frames": 12, "bounds": [0, 0, 82, 74]},
            {"name": "shipyard.inherit.processBar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 120, 12]},
            {"name": "shipyard.inherit.{up,down,arrow}", "kind": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "mainUI.TitleBg2", "kind": "MovieClip", "bounds": [0, 0, 150, 24]}])",
                      "inheritTest");
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        // Every listener here notes its request and then stops the event, so listeners after it on
        // the channel do not act on it.
        channel.addEventListener(ev::ShipyardGetInheritInfoEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("info");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::ShipyardGetInheritPreviewEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::ShipyardGetInheritPreviewEvent&>(e);
            // The note keeps parent before child and ends with the spirit_only flag, for example
            // "preview p c false".
            sent.push_back("preview " + p.parent_ship_id.toUtf8() + " " + p.child_ship_id.toUtf8() +
                           (p.spirit_only ? " true" : " false"));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::ShipyardInheritEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::ShipyardInheritEvent&>(e);
            sent.push_back("inherit " + p.parent_ship_id.toUtf8() + " " + p.child_ship_id.toUtf8() +
                           (p.is_use_gold ? " gold" : " coins") + (p.spirit_only ? " true" : " false"));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(game::events::core::CloseEvent::CLOSE, this, u"sent", [this](rt::Event& e) {
            sent.push_back("close");
            e.stopImmediatePropagation();
        });
        // The model locators are singletons that outlive a test, so ships, selection and reply
        // left by an earlier test are emptied before a tab can bind to them.
        main()->ships(nullptr);
        main()->selectShip(nullptr);
        model()->shipInheritHashMap(nullptr);
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    // The listeners capture this and the channel outlives the fixture, so they must go before the
    // fixture does. The tab is detached and released before the base class takes down the layers
    // it hangs on.
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        // Removal uses the same type, owner and name as the registration in SetUp; a type added
        // there has to be added here too.
        for (const char16_t* type : {ev::ShipyardGetInheritInfoEvent::EVENT_ID, ev::ShipyardGetInheritPreviewEvent::EVENT_ID,
                                     ev::ShipyardInheritEvent::EVENT_ID, game::events::core::CloseEvent::CLOSE})
            channel.removeEventListener(type, this, u"sent");
        // A test may already have removed its tab or never opened one, hence both checks.
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::shipyard::ShipsVO> model() { return game::model::ShipyardModelLocator::getInstance()->sellShips; }
    // The experience is fixed at 30 of 120, so a filled panel reads "30/120" with the bar at frame
    // 25. The title equals the id, which lets a test recognise a ship by the panel's name text.
    static rt::Ref<ShipSimpleVO> ship(const Sh& s) {
        auto v = rt::make<ShipSimpleVO>();
        v->role_ship_id = rt::String::fromUtf8(s.id);
        v->title = v->role_ship_id;
        v->level = s.level;
        v->rare = s.rare;
        v->experience = 130;
        v->prev_exp = 100;
        v->upgrade_exp = 220;
        if (s.spirit >= 0) {
            v->spirit_info = rt::make<game::vo::shipyard::ShipSpiritInfoVO>();
            v->spirit_info->spirit_level = static_cast<std::uint32_t>(s.spirit);
        }
        if (s.enhancing) {
            v->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
            v->shipEnhance->time_left = 60;
        }
        return v;
    }
    // The map is looked up by role_ship_id in the tests. Each call makes new ship objects, so a
    // list set later shares none with the list before it, just as a fresh reply would not.
    static rt::Ref<HashMap> fleet(const std::vector<Sh>& rows) {
        auto map = rt::make<HashMap>();
        for (const Sh& s : rows) map->add(rt::Value(ship(s)));
        return map;
    }
    // Ships "s1" to "sn". The ids live in a static vector that the next call clears, so the rows
    // must be turned into ships before numbered() is called again.
    static std::vector<Sh> numbered(int n) {
        static std::vector<std::string> ids;
        ids.clear();
        // Without the reserve a growing vector would move its strings, and the c_str() pointers
        // already stored in the rows could dangle.
        ids.reserve(n);
        std::vector<Sh> rows;
        for (int i = 1; i <= n; ++i) {
            ids.push_back("s" + std::to_string(i));
            rows.push_back({ids.back().c_str()});
        }
        return rows;
    }
    // Leaves a shown tab with its list drawn and sent empty. No rows means the model's ships are
    // not touched at all, which differs from setting an empty map.
    void open(const std::vector<Sh>& rows) {
        if (!rows.empty()) main()->ships(fleet(rows));
        tab = rt::make<ShipInheritTab>();
        ui->windowLayer->addChild(tab);  // a window's tab, below the panels it opens
        tab->show();
        advance(400);
        // The list comes through the binding: a reply sets the ships again.
        if (!rows.empty()) main()->ships(fleet(rows));
        // Drops the request made by showing the tab, so a test sees just what its own steps send.
        sent.clear();
    }
    // The ids on the current page, joined by spaces; "" when the list has no page or an empty one.
    std::string listed() const {
        // In the page's order (a pressed cell comes to the front of the list's children).
        std::string out;
        const auto& page = tab->list()->data();
        for (int i = 0; page && i < page->length(); ++i)
            out += (out.empty() ? "" : " ") + page->getValueByIndex(i).as<ShipSimpleVO>()->role_ship_id.toUtf8();
        return out;
    }
    // Finds a cell on the current page by ship id. Null when the ship is on another page, in a
    // slot or gone, so callers that use the result directly rely on it being listed.
    rt::Ref<ShipItem> cell(const char* id) const {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<ShipItem>(tab->list()->getChildAt(i)))
                if (c->data().as<ShipSimpleVO>()->role_ship_id.toUtf8() == id) return c;
        return nullptr;
    }
    // A point in stage coordinates at a fraction of the object's size, the middle by default. It
    // measures from the local origin, so it suits objects drawn from their top left corner.
    static rt::Point at(const rt::DisplayObject& d, double fx = 0.5, double fy = 0.5) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // The halfway move makes the pointer travel rather than jump. The default hold of 400 ms is
    // beyond the 250 ms that still count as a click, so the release ends a drag and does not
    // select the ship.
    void dragTo(const rt::Point& from, const rt::Point& to, double ms = 400) {
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(ms);
        input().release(to.x, to.y);
    }
    // Drags the listed ship onto a slot area and lets the glides end.
    void drop(const char* id, const rt::Ref<rt::DisplayObject>& area) {
        // A failed ASSERT leaves only this helper, not the test that called it; the message lists
        // what was on the page to explain the failures that follow.
        auto c = cell(id);
        ASSERT_TRUE(c) << id << " is not listed: " << listed();
        dragTo(at(*c), at(*area));
        advance(400);
    }
    // Press and release at one point with no move between; ms is how long the button is held,
    // which decides whether it counts as a click.
    void clickFor(const rt::DisplayObject& d, double ms) {
        const rt::Point p = at(d);
        input().press(p.x, p.y);
        advance(ms);
        input().release(p.x, p.y);
    }
    // Returns the tips shown since the last call and empties the log. The 2000 ms run first so
    // that tips still waiting are logged.
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        // Cuts the 9 characters of "feedback:" and the closing bar: "feedback:[380052]|" has 18
        // characters, so 18 - 10 = 8 are kept, "[380052]".
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));  // "feedback:<text>|"
        feedback->lines.clear();
        return out;
    }
    // The option list a preview reply would bring: id 1 costs 5000 coins, id 2 costs 40 gold. With
    // both flags false it is an empty map, not null, and the tab treats the two differently.
    static rt::Ref<HashMap> options(bool coins, bool golds) {
        auto map = rt::make<HashMap>();
        if (coins) {
            auto o = rt::make<EnhanceSimpleVO>();
            o->enhance_id = 1;
            o->coins = 5000;
            map->add(rt::Value(o));
        }
        if (golds) {
            auto o = rt::make<EnhanceSimpleVO>();
            o->enhance_id = 2;
            o->golds = 40;
            map->add(rt::Value(o));
        }
        return map;
    }
    // Reads the first filter only. -1 means there is no glow filter there, which is not the same
    // as 0, a glow that is present but invisible.
    static double glowAlpha(const rt::DisplayObject& d) {
        auto f = d.filters();
        auto g = f && f->length() > 0 ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
        return g ? g->alpha : -1;
    }
    // A missing field gives "?", so it cannot be mistaken for a field that is there and empty.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "?"; }

    // The test's own reference. Removing the tab from its parent does not let go of it; it must be
    // set to null as well.
    rt::Ref<ShipInheritTab> tab;
    // The caught requests in the order they were sent. Tests clear it before a step whose requests
    // they want to see alone.
    std::vector<std::string> sent;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

TEST_F(ShipInheritTabTest, TheListPagesLessTheSlotShips) {
    open(numbered(13));
    // Six ships fit a page, so 13 need three pages, 12 exactly two, and 1 still has a page of its
    // own.
    EXPECT_EQ(tab->page()->pageNum(), 3);
    EXPECT_EQ(tab->page()->currentPage(), 1);
    EXPECT_EQ(listed(), "s1 s2 s3 s4 s5 s6");
    main()->ships(fleet(numbered(12)));
    EXPECT_EQ(tab->page()->pageNum(), 2) << "a new count is no copy: the list shows all";
    main()->ships(fleet(numbered(1)));
    EXPECT_EQ(tab->page()->pageNum(), 1);
    // An empty list empties the cells and keeps the pager.
    main()->ships(rt::make<HashMap>());
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(tab->page()->pageNum(), 1);
}

TEST_F(ShipInheritTabTest, ASlotHoldsACopyOfTheShipWithItsCellAndPanel) {
    open({{"a", 30}, {"b", 12}, {"c", 5}});
    EXPECT_TRUE(tab->parentTextField->visible());
    EXPECT_EQ(text(tab->parentTextField), "[380082]");
    EXPECT_EQ(text(tab->childTextField), "[380083]");
    EXPECT_FALSE(tab->parentInheritItem()->visible());
    drop("a", tab->parentShipItem);
    auto item = tab->slotItem(u"parentShip");
    ASSERT_TRUE(item);
    // The cell placed in the slot is larger than the slot's area by a margin, so it sits 9 to the
    // left and 5 above it.
    EXPECT_EQ(item->x(), tab->parentShipItem->x() - 9);
    EXPECT_EQ(item->y(), tab->parentShipItem->y() - 5);
    EXPECT_EQ(listed(), "b c");
    ASSERT_TRUE(tab->parentShip());
    auto inModel = main()->ships()->getValueByKey(rt::Value(u"a")).as<ShipSimpleVO>();
    EXPECT_NE(tab->parentShip().get(), inModel.get()) << "the slot's own copy";
    EXPECT_EQ(tab->parentShip()->spaces, inModel->spaces) << "the cabins stay the model's";
    EXPECT_TRUE(tab->parentInheritItem()->visible());
    EXPECT_EQ(text(tab->parentInheritItem()->nameText), "a");
    EXPECT_EQ(text(tab->parentInheritItem()->enhanceValueText), "30/120");
    EXPECT_EQ(tab->parentInheritItem()->enhanceProcessBar->currentFrame(), 25);
    EXPECT_FALSE(tab->parentTextField->visible());
    EXPECT_TRUE(sent.empty()) << "one slot asks nothing";

    struct Row {
        const char* what;
        std::vector<Sh> ships;
        const char* listed;
        bool inSlot;
        std::uint32_t slotLevel;
    };
    // The rows run on one tab, each from the state the last one left. The tab compares the new
    // list's size with its copy of 3 ships: at 3 the slot ship is left out of the list, at 4 every
    // ship shows, "a" included, though it stays in the slot. The last row has 3 ships again but no
    // "a", so it is the missing id that empties the slot.
    const std::vector<Row> rows = {
        {"as many ships: the slot ship is hidden, its level the new one", {{"a", 31}, {"b", 12}, {"c", 5}}, "b c", true, 31},
        {"one bought: every ship shows", {{"a", 31}, {"b", 12}, {"c", 5}, {"d", 1}}, "a b c d", true, 31},
        {"as many as the copy again", {{"a", 32}, {"b", 12}, {"c", 5}}, "b c", true, 32},
        {"the slot ship is gone: the slot empties", {{"b", 12}, {"c", 5}, {"d", 1}}, "b c d", false, 0},
    };
    for (const Row& r : rows) {
        main()->ships(fleet(r.ships));
        EXPECT_EQ(listed(), r.listed) << r.what;
        EXPECT_EQ(static_cast<bool>(tab->parentShip()), r.inSlot) << r.what;
        EXPECT_EQ(static_cast<bool>(tab->slotItem(u"parentShip")), r.inSlot) << r.what;
        EXPECT_EQ(tab->parentInheritItem()->visible(), r.inSlot) << r.what;
        // The level is read only while the slot is filled; parentShip() is null otherwise.
        if (r.inSlot) { EXPECT_EQ(tab->parentShip()->level, r.slotLevel) << r.what; }
    }
    EXPECT_TRUE(tab->parentTextField->visible());
}

TEST_F(ShipInheritTabTest, WithoutAListAtStartupTheFirstListIsTheCopy) {
    open({});
    EXPECT_EQ(sent, std::vector<std::string>{});
    main()->ships(fleet({{"a", 30}, {"b", 12}}));
    drop("a", tab->parentShipItem);
    // The second list has as many ships as the first, so it counts as an update of the copy and
    // "a" stays hidden. Had the first list not been taken as the copy, "a" would show again.
    main()->ships(fleet({{"a", 30}, {"b", 12}}));
    EXPECT_EQ(listed(), "b");
}

TEST_F(ShipInheritTabTest, AVisitAsksForTheInformationAndCancelCloses) {
    main()->ships(fleet({{"a"}}));
    // The tab is opened by hand here because open() clears sent and sets the ships a second time,
    // which would hide both things this test looks at.
    tab = rt::make<ShipInheritTab>();
    ui->windowLayer->addChild(tab);
    tab->show();
    advance(400);
    EXPECT_EQ(sent, std::vector<std::string>{"info"});
    EXPECT_EQ(listed(), "") << "showing the tab does not draw the list";
    sent.clear();
    input().clickOn(*tab->cancelBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"close"});
}

// A parent's level must be above the child's, not equal to it, and its rarity may not exceed the
// child's. An enhancing ship is turned away whatever the other slot holds. Only a pair that passes
// sends a preview request.
TEST_F(ShipInheritTabTest, DropRules) {
    struct Row {
        const char* what;
        Sh first;        // into the parent slot (or the child slot when childFirst)
        Sh second;       // onto the other slot
        bool childFirst;
        std::vector<std::string> tips;
        const char* warnParent;
        const char* warnChild;
        std::vector<std::string> sent;
    };
    // Level is checked before rarity: 10 against 12 with rarity 3 over 2 gives only the level tip.
    // A level warning stands at the slot the ship was dropped on, the child's in the first row and
    // the parent's when the parent comes second. The rarity warning stands at the parent even
    // though the child was dropped.
    const std::vector<Row> rows = {
        {"10 and 10", {"p", 10}, {"c", 10}, false, {"[380052]"}, "", "[380105]", {}},
        {"10 and 9", {"p", 10}, {"c", 9}, false, {}, "", "", {"preview p c false"}},
        {"rarity 3 over 2: the warning at the parent", {"p", 10, 3}, {"c", 9, 2}, false, {"[380055]"}, "[380108]", "", {}},
        {"both broken: the level texts only", {"p", 10, 3}, {"c", 12, 2}, false, {"[380052]"}, "", "[380105]", {}},
        {"the parent dropped second, level", {"c", 10}, {"p", 10}, true, {"[380052]"}, "[380105]", "", {}},
        {"the parent dropped second, fine", {"c", 3}, {"p", 10}, true, {}, "", "", {"preview p c false"}},
        {"an enhancing ship even onto the other empty slot", {"x", 10, 2, -1, true}, {"c", 1}, false, {"[380114]"}, "",
         "", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The tab of the row before is detached and released, so no slot, warning or glide carries
        // over into this row.
        if (tab) {
            tab->parent()->removeChild(tab);
            tab = nullptr;
        }
        open({r.first, r.second});
        drop(r.first.id, r.childFirst ? tab->childShipItem : tab->parentShipItem);
        const bool firstIn = !r.first.enhancing;
        // The refusal comes at the first drop, so the second ship is never moved and both remain
        // listed in their order.
        if (r.first.enhancing) {
            EXPECT_EQ(messages(), r.tips);
            EXPECT_EQ(text(r.childFirst ? tab->warningChildText : tab->warningParentText), "[380114]");
            EXPECT_FALSE(tab->parentShip());
            EXPECT_EQ(listed(), "x c");
            continue;
        }
        ASSERT_TRUE(firstIn);
        drop(r.second.id, r.childFirst ? tab->parentShipItem : tab->childShipItem);
        EXPECT_EQ(messages(), r.tips);
        EXPECT_EQ(text(tab->warningParentText), r.warnParent);
        EXPECT_EQ(text(tab->warningChildText), r.warnChild);
        EXPECT_EQ(sent, r.sent);
        // A row without a tip is one where the second ship was accepted; then both slots are
        // filled and the two-ship list is empty.
        const bool placed = r.tips.empty();
        EXPECT_EQ(listed(), placed ? "" : r.second.id);
        EXPECT_EQ(static_cast<bool>(tab->parentShip()) && static_cast<bool>(tab->childShip()), placed);
        if (!placed) {
            // The refused cell glides back to its place in the list.
            auto back = cell(r.second.id);
            ASSERT_TRUE(back);
            // The refused ship is the only one left in the list, so its place is the first cell,
            // at 0, 0.
            EXPECT_EQ(back->x(), 0);
            EXPECT_EQ(back->y(), 0);
        }
    }
    // The next release empties the warnings.
    dragTo(at(*cell("c")), at(*tab->cancelBtn));
    EXPECT_EQ(text(tab->warningParentText), "");
    EXPECT_EQ(text(tab->warningChildText), "");
}

TEST_F(ShipInheritTabTest, OptionsAndTheLevelPreview) {
    struct Row {
        const char* what;
        Sh parent, child;
        bool goldChosen;
        const char* level;  // the child's previewed level ("" for none)
        bool up, down;
        const char* spirit;
    };
    // In these rows coins bring the child to the parent's level less 4 and gold to the level less
    // 1, not below 0: 30 gives 26 or 29, and 3 gives 0 or 2. The arrow compares that with the
    // child's own level, so 26 is up from 12 but down from 28. For 10 and 9 gold gives 9, the
    // level it has, so there is no text and no arrow. The spirit drops by 1, from 5 to 4, and
    // stays at 0 without one.
    const std::vector<Row> rows = {
        {"30/12 coins", {"p", 30, 2, 5}, {"c", 12}, false, "26", true, false, "4"},
        {"30/12 gold", {"p", 30, 2, 5}, {"c", 12}, true, "29", true, false, "4"},
        {"30/28 coins", {"p", 30}, {"c", 28}, false, "26", false, true, "0"},
        {"30/28 gold", {"p", 30}, {"c", 28}, true, "29", true, false, "0"},
        {"3/1 coins", {"p", 3, 2, 0}, {"c", 1}, false, "0", false, true, "0"},
        {"3/1 gold", {"p", 3, 2, 0}, {"c", 1}, true, "2", true, false, "0"},
        {"10/9 gold: no change", {"p", 10}, {"c", 9}, true, "", false, false, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (tab) {
            tab->parent()->removeChild(tab);
            tab = nullptr;
        }
        open({r.parent, r.child});
        drop("p", tab->parentShipItem);
        drop("c", tab->childShipItem);
        // Two filled slots are not enough for the button; it waits for the option list. The
        // request was caught by the fixture, so the list is handed over directly.
        EXPECT_FALSE(tab->inheritBtn->visible());
        tab->setRadioList(options(true, true));
        ASSERT_EQ(tab->inheritRadioList()->numChildren(), 2);
        // The chosen option is static, shared by all tabs rather than kept in one, so it is
        // checked anew for each row's tab.
        ASSERT_TRUE(ShipInheritTab::selectInheritRadio());
        EXPECT_EQ(ShipInheritTab::selectInheritRadio()->enhance_id, 1u) << "the coin option first";
        EXPECT_TRUE(tab->inheritBtn->visible());
        EXPECT_TRUE(tab->inheritArrow->visible());
        // The gold option is the second cell. The coin option is already chosen, so the other rows
        // need no click.
        if (r.goldChosen) input().clickOn(*tab->inheritRadioList()->getChildAt(1));
        EXPECT_EQ(ShipInheritTab::selectInheritRadio()->enhance_id, r.goldChosen ? 2u : 1u);
        const auto& child = *tab->childInheritItem();
        EXPECT_EQ(text(child.inheritLevelText), r.level);
        EXPECT_EQ(child.upArrow->visible(), r.up);
        EXPECT_EQ(child.downArrow->visible(), r.down);
        EXPECT_EQ(text(child.inheritSpiritText), r.spirit);
        EXPECT_TRUE(child.arrowText->visible());
        const auto& parent = *tab->parentInheritItem();
        // The parent gives everything up: its preview is level 0 and spirit 0 with the down arrow
        // in every row, whichever option is chosen.
        EXPECT_EQ(text(parent.inheritLevelText), "0");
        EXPECT_TRUE(parent.downArrow->visible());
        EXPECT_EQ(text(parent.inheritSpiritText), "0");
    }
    // The radio cells: labels, currency texts, tips; a gold-only preview has one option, chosen.
    auto coin = rt::as<game::module::shipyard::inherit::ShipInheritRaido>(tab->inheritRadioList()->getChildAt(0));
    ASSERT_TRUE(coin && coin->radio());
    EXPECT_EQ(coin->radio()->label(), u"[380048]");
    EXPECT_EQ(coin->coinTxet->text(), u"[380056]");
    // The new list replaces the old cells and the choice with them. The coin option chosen by
    // default is gone, so the choice must move to id 2 and not stay on an option that is no longer
    // offered.
    tab->setRadioList(options(false, true));
    ASSERT_EQ(tab->inheritRadioList()->numChildren(), 1);
    EXPECT_EQ(ShipInheritTab::selectInheritRadio()->enhance_id, 2u);
    auto gold = rt::as<game::module::shipyard::inherit::ShipInheritRaido>(tab->inheritRadioList()->getChildAt(0));
    EXPECT_EQ(gold->radio()->label(), u"[380049]");
    EXPECT_TRUE(gold->radio()->selected());
    // No option at all: the inherit button shows and does nothing.
    tab->setRadioList(options(false, false));
    EXPECT_EQ(tab->inheritRadioList()->numChildren(), 0);
    EXPECT_TRUE(tab->inheritBtn->visible());
    input().clickOn(*tab->inheritBtn);
    EXPECT_TRUE(messages().empty());
    // The panel may never have been created in this run, so existing() is checked for null before
    // isShow().
    EXPECT_FALSE(game::module::PayPanel::existing() && game::module::PayPanel::existing()->isShow());
}

TEST_F(ShipInheritTabTest, TheInheritButtonChecksThenThePricePanelSends) {
    open({{"p", 30, 2, 5}, {"c", 12}});
    // Shown with an empty option list to reach the checks.
    tab->setRadioList(options(true, true));
    // Both slots are empty, yet one tip comes: the checks stop at the first that fails.
    input().clickOn(*tab->inheritBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"[380053]"}) << "the parent first, the child slot empty too";
    EXPECT_EQ(text(tab->warningParentText), "[380106]");
    drop("p", tab->parentShipItem);
    // The options are set again before each click, so the button is there to press whatever the
    // drop did to it.
    tab->setRadioList(options(true, true));
    input().clickOn(*tab->inheritBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"[380054]"});
    EXPECT_EQ(text(tab->warningChildText), "[380107]");
    // The warning from the first click is gone, since the release that ended the drop cleared it.
    EXPECT_EQ(text(tab->warningParentText), "");
    drop("c", tab->childShipItem);

    struct Row {
        bool gold;
        bool coinsLine;
        const char* price;
        const char* info;
        const char* sent;
    };
    // The info text carries the previewed level and spirit for 30 over 12, so it follows the
    // chosen option: 26 with coins, 29 with gold, spirit 4 in both. The fixture catches the
    // request and no reply comes, so the ships are still in their slots for the second round.
    for (const Row& r : {Row{false, true, "5000", "[380111 26 4]", "inherit p c coins false"},
                         Row{true, false, "40", "[380111 29 4]", "inherit p c gold false"}}) {
        sent.clear();
        tab->setRadioList(options(true, true));
        if (r.gold) input().clickOn(*tab->inheritRadioList()->getChildAt(1));
        input().clickOn(*tab->inheritBtn);
        auto pay = game::module::PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        EXPECT_NE(pay->infoText->htmlText().toUtf8().find(r.info), std::string::npos) << pay->infoText->htmlText().toUtf8();
        // Coins and gold show different lines of the panel, but the price is read from goldText1
        // in both cases.
        EXPECT_EQ(pay->line13HBox->visible(), r.coinsLine);
        EXPECT_EQ(pay->line11HBox->visible(), !r.coinsLine);
        EXPECT_EQ(pay->goldText1->text().toUtf8(), r.price);
        // Opening the panel sends nothing; the request leaves only after its OK button.
        EXPECT_TRUE(sent.empty());
        input().clickOn(*pay->okBtn);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{r.sent});
    }
    // A slot ship whose level the list raised to the parent's: the level rule at the button, the
    // warning at the parent.
    main()->ships(fleet({{"p", 30, 2, 5}, {"c", 30}}));
    tab->setRadioList(options(true, true));
    sent.clear();
    input().clickOn(*tab->inheritBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"[380052]"});
    EXPECT_EQ(text(tab->warningParentText), "[380105]");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShipInheritTabTest, DraggingOutOfAndBetweenTheSlots) {
    open({{"a", 30}, {"b", 12}, {"c", 11}, {"d", 2}});
    drop("a", tab->parentShipItem);
    drop("b", tab->childShipItem);
    tab->setRadioList(options(true, true));
    // Filling both slots has already asked for a preview of "a" and "b"; it is cleared so the
    // replacement's request stands alone.
    sent.clear();
    // A list ship onto the filled child slot: the replaced ship goes to the list's end.
    drop("c", tab->childShipItem);
    EXPECT_EQ(tab->childShip()->role_ship_id, u"c");
    // "d" was the only ship left, "c" went into the slot, and "b" is added behind "d" and does not
    // return to its old place.
    EXPECT_EQ(listed(), "d b");
    EXPECT_EQ(sent, std::vector<std::string>{"preview a c false"});
    // The parent's ship onto the child slot: back to the list's end; the options go.
    auto parentItem = tab->slotItem(u"parentShip");
    ASSERT_TRUE(parentItem);
    // Level 30 could not be a child of anything here, and the two slots do not swap: the dragged
    // ship simply leaves its slot.
    dragTo(at(*parentItem), at(*tab->childShipItem));
    advance(400);
    EXPECT_FALSE(tab->parentShip());
    EXPECT_FALSE(tab->slotItem(u"parentShip"));
    EXPECT_EQ(tab->childShip()->role_ship_id, u"c") << "the child keeps its ship";
    EXPECT_EQ(listed(), "d b a");
    // The options belonged to the pair. With the parent gone the list, the button and the shared
    // choice must all go, or the button could still offer a price for a pair that no longer
    // exists.
    EXPECT_FALSE(tab->radioList());
    EXPECT_FALSE(tab->inheritBtn->visible());
    EXPECT_FALSE(ShipInheritTab::selectInheritRadio());
    EXPECT_TRUE(tab->parentTextField->visible());
    // A slot's ship dropped back on its own slot snaps to the slot's panel without a request.
    sent.clear();
    auto childItem = tab->slotItem(u"childShip");
    // The release is near the corner of the area, not at its middle, so the cell ends up in the
    // right place only if it is really snapped there.
    dragTo(at(*childItem), at(*tab->childShipItem, 0.9, 0.9));
    EXPECT_EQ(childItem->x(), tab->childInheritItem()->x());
    EXPECT_EQ(childItem->y(), tab->childInheritItem()->y());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tab->childShip()->role_ship_id, u"c");
    // A list ship dropped off the slots glides back without a message.
    auto d = cell("d");
    // The cell's place is noted before the drag, as the drag moves this same object.
    const double x = d->x(), y = d->y();
    dragTo(at(*d), rt::Point(700, 500));
    // 100 ms after the release the cell must still be on its way, and 400 ms later back in place,
    // so the glide ends between 100 and 500 ms.
    advance(100);
    EXPECT_FALSE(d->x() == x && d->y() == y) << "still gliding";
    advance(400);
    EXPECT_EQ(d->x(), x);
    EXPECT_EQ(d->y(), y);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ShipInheritTabTest, TheSlotsGlowWhereTheShipMayGo) {
    struct Row {
        const char* what;
        const char* parent;  // "" empty
        const char* child;
        const char* dragged;
        double parentGlow, childGlow;
    };
    // Each slot is judged against the ship in the other slot, not the one it would replace. With
    // 30 as the parent, 12 may be the child; with 12 as the parent, 30 may not, but it may still
    // replace that parent while the child slot is empty. Between 30 and 3, 12 fits either place.
    const std::vector<Row> rows = {
        {"both empty", "", "", "b", 1, 1},
        {"a parent: a lower ship may be the child", "a", "", "b", 1, 1},
        {"a parent: a higher one may not", "b", "", "a", 1, 0},
        {"a child: a higher ship may be the parent", "", "b", "a", 1, 1},
        {"a child: a lower one may not", "", "a", "b", 0, 1},
        {"both: a middle ship may take either place", "a", "c", "b", 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (tab) {
            tab->parent()->removeChild(tab);
            tab = nullptr;
        }
        open({{"a", 30}, {"b", 12}, {"c", 3}});
        if (*r.parent) drop(r.parent, tab->parentShipItem);
        if (*r.child) drop(r.child, tab->childShipItem);
        auto c = cell(r.dragged);
        ASSERT_TRUE(c);
        const rt::Point from = at(*c);
        input().press(from.x, from.y);
        // The glow is read while the button is still down. It shows from the drag's first move on
        // and does not wait until the ship is over a slot.
        input().move(600, 500);
        EXPECT_EQ(glowAlpha(*tab->parentShipItem), r.parentGlow);
        EXPECT_EQ(glowAlpha(*tab->childShipItem), r.childGlow);
        advance(400);
        input().release(600, 500);
        // 0 and not -1: the filter stays on the slot and only its alpha goes to zero.
        EXPECT_EQ(glowAlpha(*tab->parentShipItem), 0) << "off at the release";
        EXPECT_EQ(glowAlpha(*tab->childShipItem), 0);
    }
}

TEST_F(ShipInheritTabTest, ClicksSelectAndTheSecondOpensTheShipOptions) {
    open({{"a", 30}, {"b", 12}});
    auto& options = *Options::getInstance();
    struct Row {
        const char* what;
        const char* ship;
        double ms;
        const char* selected;
        bool open;
    };
    // The rows build on each other. A hold of 250 ms still counts as a click and 251 does not. The
    // first click on "a" selects it, the next one on the selected ship opens the options, and a
    // click on "b" moves the selection and closes them.
    const std::vector<Row> rows = {
        {"251 ms is no click", "a", 251, "", false},
        {"250 ms is a click", "a", 250, "a", false},
        {"again: the options", "a", 100, "a", true},
        {"another ship: closed", "b", 100, "b", false},
    };
    for (const Row& r : rows) {
        clickFor(*cell(r.ship), r.ms);
        advance(600);
        const auto& chosen = main()->selectShip();
        EXPECT_EQ(chosen ? chosen->role_ship_id.toUtf8() : "", r.selected) << r.what;
        EXPECT_EQ(options.isShow(), r.open) << r.what;
    }
    // The last row left "b" selected, so this one click is enough to open its options.
    clickFor(*cell("b"), 100);
    advance(600);
    auto b = cell("b");
    const auto& list = tab->list();
    // The menu belongs 50 to the right of and 40 below the cell's corner. The point is built in
    // the tab's coordinates, turned into stage coordinates, cut to whole numbers, and only then
    // reduced by the game stage's offset.
    const rt::Point beside = tab->localToGlobal(rt::Point(list->x() + b->x() + 50, list->y() + b->y() + 40));
    EXPECT_EQ(options.x(), static_cast<std::int32_t>(beside.x) - game::common::CommonNew::gameStageX());
    EXPECT_EQ(options.y(), static_cast<std::int32_t>(beside.y) - game::common::CommonNew::gameStageY());
    ASSERT_TRUE(options.isShow());
    // A click elsewhere on the stage closes it.
    input().press(900, 580);
    input().release(900, 580);
    EXPECT_FALSE(options.isShow());
    // A slot's ship takes the click too.
    drop("a", tab->parentShipItem);
    auto slot = tab->slotItem(u"parentShip");
    // "b" is selected at this point and the drag into the slot selects nothing, so a selection of
    // "a" can come only from this click.
    clickFor(*slot, 100);
    EXPECT_EQ(main()->selectShip()->role_ship_id, u"a");
}

TEST_F(ShipInheritTabTest, TheInheritanceReplyReturnsTheShipsToTheirSlots) {
    open({{"p", 30, 2, 5}, {"c", 12, 2, 0}, {"x", 1}});
    drop("p", tab->parentShipItem);
    drop("c", tab->childShipItem);
    tab->setRadioList(options(true, true));
    EXPECT_FALSE(tab->sparkBoxParent->visible());
    // A reply without the slot ships changes no slot and keeps the options.
    model()->shipInheritHashMap(fleet({{"x", 4}}));
    EXPECT_EQ(tab->parentShip()->level, 30u);
    EXPECT_EQ(tab->childShip()->level, 12u);
    EXPECT_FALSE(tab->sparkBoxParent->visible());
    EXPECT_TRUE(tab->radioList());
    // The values come from the reply and not from the preview: the parent falls to level 0 and the
    // child rises to 26 with spirit 4. Ships are matched to their slots by id.
    model()->shipInheritHashMap(fleet({{"p", 0, 2, 0}, {"c", 26, 2, 4}}));
    EXPECT_EQ(tab->parentShip()->level, 0u);
    EXPECT_EQ(tab->childShip()->level, 26u);
    EXPECT_EQ(text(tab->childInheritItem()->levelText), "26");
    EXPECT_EQ(text(tab->childInheritItem()->spiritText), "4");
    EXPECT_EQ(text(tab->parentInheritItem()->levelText), "0");
    ASSERT_TRUE(tab->slotItem(u"childShip"));
    // The slot's cell holds its ship separately from the panel beside it, so both are checked for
    // the new level.
    EXPECT_EQ(tab->slotItem(u"childShip")->data().as<ShipSimpleVO>()->level, 26u);
    EXPECT_TRUE(tab->sparkBoxParent->visible());
    EXPECT_TRUE(tab->sparkBoxChild->visible());
    EXPECT_TRUE(tab->sparkBoxChild->isPlaying());
    // The pair has been used, so its options, button and preview are cleared although both ships
    // stay in their slots.
    EXPECT_FALSE(tab->radioList());
    EXPECT_FALSE(tab->inheritBtn->visible());
    EXPECT_EQ(text(tab->childInheritItem()->inheritLevelText), "");
    // The next release hides the sparks.
    dragTo(at(*cell("x")), rt::Point(700, 500));
    EXPECT_FALSE(tab->sparkBoxParent->visible());
}

TEST_F(ShipInheritTabTest, AResetOrTheTabGoneMidDragOrGlideIsHarmless) {
    open({{"a", 30}, {"b", 12}});
    drop("a", tab->parentShipItem);
    // A glide under way when the tab is hidden.
    dragTo(at(*cell("b")), rt::Point(700, 500));
    advance(100);
    tab->hide();
    // Runs the clock past the glide's end, so a movement left running would act on the emptied
    // list here.
    advance(1000);
    EXPECT_FALSE(tab->parentShip());
    EXPECT_FALSE(tab->slotItem(u"parentShip"));
    EXPECT_EQ(listed(), "");
    EXPECT_FALSE(main()->selectShip());
    // Shown again: the list waits for the model.
    tab->show();
    advance(400);
    EXPECT_EQ(listed(), "");
    // Hiding emptied the slot, so "a" is listed again although this list has as many ships as the
    // one before.
    main()->ships(fleet({{"a", 30}, {"b", 12}}));
    EXPECT_EQ(listed(), "a b");
    // Destroyed mid-drag, then released, moved and clocked on.
    const rt::Point from = at(*cell("a"));
    input().press(from.x, from.y);
    input().move(400, 300);
    ui->windowLayer->removeChild(tab);
    // With the tab already off its layer this drops the test's reference while the button is still
    // down and a ship is held.
    tab = nullptr;
    advance(100);
    input().move(410, 310);
    input().release(410, 310);
    advance(1000);
    // The model, the stage and the clock outlive the tab. These steps set off the bindings and
    // pointer handling it had joined; nothing is compared, and the test passes by reaching its end
    // without touching the destroyed tab.
    main()->ships(fleet({{"a", 30}}));
    model()->shipInheritHashMap(fleet({{"a", 1}}));
    input().press(900, 580);
    input().release(900, 580);
}

}  // namespace
