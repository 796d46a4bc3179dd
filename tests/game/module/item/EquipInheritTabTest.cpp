// The item window's inheritance tab on the bundled layout and on the manual clock: the filters
// and pages of the working copy, the drops onto the slots with the pair rules' tips and
// warnings, the preview's options and the cards' level and effect texts, the inherit button's
// refusals and the price panel it confirms, the renewal after an inheritance, clicks and the
// option menu, a reset, and the tab gone mid-drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"
#include "game/events/item/item/ItemsInheritEvent.h"
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/EquipInheritItem.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/EquipmentItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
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

using game::module::item::EquipInheritTab;
using game::module::item::EquipmentItem;
using game::utils::HashMap;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::fleet::EquipmentEffectVO;
using game::vo::fleet::EquipmentRoleSimpleVO;
namespace ev = game::events::item::item;
using Options = game::module::gameUI::chatnew::ChatUserOptionTipPanel;

// One row of a piece table; the defaults give a level 5 weapon of rarity 2, so {"p", 5, 3} changes
// just the rarity. The id is a borrowed pointer, so its characters must outlive the row.
struct Eq {
    const char* id;
    std::uint32_t level = 5;
    std::uint32_t rare = 2;
    const char* place = "WEAPON";
    std::uint32_t required = 1;
};

class EquipInheritTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // Each text is its own id in brackets, so an expectation such as "[710101]" names exactly
        // which message was shown.
        for (const char* id : {"710100", "710101", "710102", "710103", "710104", "710116", "710117", "710118", "710119",
                               "710110", "710111", "710105", "710115", "380050", "010302", "710042", "710043"})
            setText(id, std::string("[") + id + "]");
        // A warning shows a typed text without its type.
        setText("710120", "error@@[710120]");
        // These two take a number: the first is the step behind an effect, as in "+ 19 (+2)", the
        // second the level quoted in the price panel.
        setText("710095", " (+{0})");
        setText("710107", "[710107 {0}]");
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        defineContentLibrary("assets/swf/ItemView.swf", "ItemView");
        defineSymbols(R"([{"name": "skin.bg.Bg50X50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])", "equipTest");
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_ITEM);
        // The three listeners write each request as a short string into sent and stop the event
        // there, so listeners registered later on this channel do not get it. Tests then compare
        // both the content and the order of the requests.
        channel.addEventListener(game::events::item::strengthen::GetEquipListEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back(static_cast<game::events::item::strengthen::GetEquipListEvent&>(e).is_inherit_view ? "equips true"
                                                                                                            : "equips false");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::ItemsGetInheritPreviewEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::ItemsGetInheritPreviewEvent&>(e);
            sent.push_back("preview " + p.parent_role_item.toUtf8() + " " + p.child_role_item.toUtf8());
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::ItemsInheritEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::ItemsInheritEvent&>(e);
            sent.push_back("inherit " + p.parent_role_item.toUtf8() + " " + p.child_role_item.toUtf8() +
                           (p.is_use_gold ? " gold" : " coins"));
            e.stopImmediatePropagation();
        });
        // The model is reached through a shared locator and the choice is static, so both are
        // emptied before a tab exists and again in TearDown.
        main()->equipments(nullptr);
        main()->selectedEquipments(nullptr);
        main()->coinsInheritEquipment = nullptr;
        main()->goldsInheritEquipment = nullptr;
        EquipInheritTab::selectInheritRadio() = nullptr;
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_ITEM);
        // The channel is shared and the handlers capture this fixture, so they must be gone before
        // the fixture is destroyed.
        for (const char16_t* type : {game::events::item::strengthen::GetEquipListEvent::EVENT_ID,
                                     ev::ItemsGetInheritPreviewEvent::EVENT_ID, ev::ItemsInheritEvent::EVENT_ID})
            channel.removeEventListener(type, this, u"sent");
        // The tab leaves the stage before the model is emptied. The parent check covers a test
        // that has already removed it.
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        main()->equipments(nullptr);
        main()->selectedEquipments(nullptr);
        main()->coinsInheritEquipment = nullptr;
        main()->goldsInheritEquipment = nullptr;
        EquipInheritTab::selectInheritRadio() = nullptr;
        BuyPanelFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<EquipmentEffectVO> effect(const char16_t* kind, double add, double next) {
        auto e = rt::make<EquipmentEffectVO>();
        e->effect = kind;
        e->add = add;
        e->next_add = next;
        return e;
    }
    // The attack effect is 10 plus the level, with a step of 2, so the effect text reveals which
    // level it was made from: level 9 reads "+ 19 (+2)". The title equals the id, which lets the
    // cards be checked by id.
    static rt::Ref<EquipmentRoleSimpleVO> piece(const Eq& q) {
        auto v = rt::make<EquipmentRoleSimpleVO>();
        v->role_item_id = rt::String::fromUtf8(q.id);
        v->title = v->role_item_id;
        v->level = q.level;
        v->rare = q.rare;
        v->place = rt::String::fromUtf8(q.place);
        v->require_ship_level = q.required;
        v->effects->push(rt::Value(effect(EquipmentEffectVO::EFFECT_ATTACK_ADD, 10 + q.level, 2)));
        return v;
    }
    // Rows keep their order in the map, which the listings rely on. The pieces are added without
    // an explicit key, and a later lookup by role_item_id finds them.
    static rt::Ref<HashMap> pieces(const std::vector<Eq>& rows) {
        auto map = rt::make<HashMap>();
        for (const Eq& q : rows) map->add(rt::Value(piece(q)));
        return map;
    }
    // Makes e1 to eN. The rows point into the static strings, so reserve is needed: growth of the
    // vector would move the strings and leave earlier pointers dangling. The next call clears
    // them, so use one result up before asking for another.
    static std::vector<Eq> numbered(int n) {
        static std::vector<std::string> ids;
        ids.clear();
        ids.reserve(n);
        std::vector<Eq> rows;
        for (int i = 1; i <= n; ++i) {
            ids.push_back("e" + std::to_string(i));
            rows.push_back({ids.back().c_str()});
        }
        return rows;
    }
    // Starts over with a new tab, so slots, filters and page do not carry over between the rows of
    // a table. The list is set after show and its 400 ms, because a hidden tab ignores changes of
    // the model. Each call also adds one "equips true" to sent.
    void open(const std::vector<Eq>& rows) {
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = rt::make<EquipInheritTab>();
        stage()->addChild(tab);
        tab->show();
        advance(400);
        // The equipment reply replaces the model's list.
        main()->equipments(pieces(rows));
    }
    // Joins the ids on the current page, in grid order. It reads the list's data, not the working
    // copy behind it, so pieces on another page are missing; no data gives an empty string.
    std::string listed() const {
        std::string out;
        const auto& page = tab->list()->data();
        for (int i = 0; page && i < page->length(); ++i)
            out += (out.empty() ? "" : " ") + page->getValueByIndex(i).as<EquipmentRoleSimpleVO>()->role_item_id.toUtf8();
        return out;
    }
    // Finds a grid cell by its piece's id and returns null when the piece is not on the shown
    // page. A piece lying in a slot is reached through slotItem instead.
    rt::Ref<EquipmentItem> cell(const char* id) const {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<EquipmentItem>(tab->list()->getChildAt(i)))
                if (c->equipment() && c->equipment()->role_item_id.toUtf8() == id) return c;
        return nullptr;
    }
    // The fractions run over the object's width and height, so the defaults give its centre and
    // 0.9, 0.9 a point near the bottom right corner.
    static rt::Point at(const rt::DisplayObject& d, double fx = 0.5, double fy = 0.5) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // The stage point of a place in the tab's coordinates.
    rt::Point inTab(double x, double y) const { return tab->localToGlobal(rt::Point(x, y)); }
    // Moves in two steps, so the piece is under way before it reaches the target. The default hold
    // of 400 ms is longer than the 250 ms that still count as a click, so the release is not taken
    // for a selection.
    void dragTo(const rt::Point& from, const rt::Point& to, double ms = 400) {
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(ms);
        input().release(to.x, to.y);
    }
    // The last advance lets a refused piece finish its glide home. A failed assertion leaves just
    // this helper and the calling test goes on, so the message includes the current listing.
    void drop(const char* id, const rt::Ref<rt::DisplayObject>& area) {
        auto c = cell(id);
        ASSERT_TRUE(c) << id << " is not listed: " << listed();
        dragTo(at(*c), at(*area));
        advance(400);
    }
    // Holds the button for exactly the given time without moving, to test the limit between a
    // click and a longer press.
    void clickFor(const rt::DisplayObject& d, double ms) {
        const rt::Point p = at(d);
        input().press(p.x, p.y);
        advance(ms);
        input().release(p.x, p.y);
    }
    // Waits for the tips to appear, then cuts the 9 characters of the prefix and the closing bar.
    // "feedback:[710100]|" has 18 characters, so 18 - 10 = 8 remain: "[710100]". The log is
    // cleared, so a later call returns new messages alone.
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));  // "feedback:<text>|"
        feedback->lines.clear();
        return out;
    }
    // Builds the reply's options: id 1 pays with coins, id 2 with gold. The price applies to
    // coins; gold costs 40 throughout. With both flags false the map is empty but not null, which
    // the tab must also accept.
    static rt::Ref<HashMap> options(bool coins, bool golds, std::uint32_t price = 0) {
        auto map = rt::make<HashMap>();
        if (coins) {
            auto o = rt::make<EnhanceSimpleVO>();
            o->enhance_id = 1;
            o->coins = price;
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
    // Reads the first filter. The -1 for a missing glow keeps it apart from a glow that is present
    // but faded to 0, which is what the slots have after a release.
    static double glowAlpha(const rt::DisplayObject& d) {
        auto f = d.filters();
        auto g = f && f->length() > 0 ? rt::as<rt::GlowFilter>(f->get(0).as<rt::Object>()) : nullptr;
        return g ? g->alpha : -1;
    }
    // The html form keeps font tags, needed for the coloured levels, while plain drops them. A
    // missing field gives "?" so that a comparison fails instead of reading through null.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "?"; }
    static std::string plain(const rt::Ref<game::display::GameTextField>& t) { return t ? t->text().toUtf8() : "?"; }

    rt::Ref<EquipInheritTab> tab;
    std::vector<std::string> sent;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

TEST_F(EquipInheritTabTest, FiltersAndPagesOfTheWorkingCopy) {
    // The last number is the required ship level, chosen at the edges of the level bands: 0 and 9,
    // 10, 60 and 69, 70.
    open({{"a", 1, 2, "WEAPON", 0}, {"b", 1, 2, "ARMOR", 9}, {"c", 1, 2, "WEAPON", 10}, {"d", 1, 2, "HEAD", 60},
          {"e", 1, 2, "WEAPON", 69}, {"f", 1, 2, "POOP", 70}});
    EXPECT_EQ(sent, std::vector<std::string>{"equips true"}) << "the visit asks for the inheritance view";
    // The first entries: the first level band of every kind, until a filter is chosen.
    EXPECT_EQ(listed(), "a b c d e f");
    struct Row {
        int level, kind;  // combo entries
        const char* listed;
    };
    // Level entry 1 takes required levels 0 and 9 but not 10, entry 7 takes 60 and 69 but not 70,
    // and entry 0 takes them all. Both filters must hold together: {7, 1} leaves d and e by level,
    // then e alone as the weapon. Going back to entry 0 restores pieces, so filtering must start
    // from the whole copy each time.
    for (const Row& r : {Row{7, 0, "d e"}, Row{1, 0, "a b"}, Row{0, 0, "a b c d e f"}, Row{0, 1, "a c e"},
                         Row{0, 2, "b"}, Row{0, 3, "d"}, Row{0, 4, "f"}, Row{7, 1, "e"}}) {
        tab->levelSearch->setSelectedIndex(r.level);
        tab->levelSearch->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        tab->typeSearch->setSelectedIndex(r.kind);
        tab->typeSearch->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        EXPECT_EQ(listed(), r.listed) << r.level << "/" << r.kind;
    }
    struct Pages {
        int n, pages;
    };
    // A page holds 12 pieces: 12 fit on one page and 13 need two. An empty result still counts as
    // one page; it is produced by loading one weapon and filtering for armour.
    for (const Pages& p : {Pages{0, 1}, Pages{12, 1}, Pages{13, 2}}) {
        open(numbered(p.n == 0 ? 1 : p.n));
        if (p.n == 0) {
            tab->typeSearch->setSelectedIndex(2);  // no armour
            tab->typeSearch->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        }
        EXPECT_EQ(tab->page()->pageNum(), p.pages) << p.n;
    }
    // The second page; a filter change returns to page 1 and clears the selection.
    tab->page()->setCurrentPage(2);
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(), "e13");
    EXPECT_EQ(main()->selectedEquipments()->role_item_id, u"e1") << "a flip keeps the model's selection";
    // The grid's index points to e13 while the model still holds e1, so the two selections may
    // differ after a flip.
    EXPECT_EQ(tab->list()->selectedIndex(), 0);
    // All the pieces require level 1 and pass this filter, so the return to page 1 comes from the
    // change itself and not from a shorter list.
    tab->levelSearch->setSelectedIndex(1);
    tab->levelSearch->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(tab->page()->currentPage(), 1);
    EXPECT_FALSE(main()->selectedEquipments());
    EXPECT_FALSE(tab->selectEquip());
    // A new list keeps the selected piece when it is shown, else the page's first.
    main()->selectedEquipments(piece({"e3"}));
    main()->equipments(pieces(numbered(13)));
    EXPECT_EQ(main()->selectedEquipments()->role_item_id, u"e3");
    main()->selectedEquipments(piece({"e13"}));
    main()->equipments(pieces(numbered(13)));
    EXPECT_EQ(main()->selectedEquipments()->role_item_id, u"e1");
    // An empty list empties the grid; a missing one too.
    main()->equipments(rt::make<HashMap>());
    EXPECT_EQ(listed(), "");
    // Filtering again rebuilds the page from the working copy, which would bring old pieces back
    // if the empty reply had left them there.
    tab->typeSearch->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(listed(), "") << "no stale pieces after an empty reply";
}

TEST_F(EquipInheritTabTest, DropsOntoTheSlotsAndThePairRules) {
    struct Row {
        const char* what;
        Eq first;   // into the parent slot (the child slot when childFirst)
        Eq second;  // onto the other slot
        bool childFirst;
        std::vector<std::string> tips;
        const char* warnParent;
        const char* warnChild;
        std::vector<std::string> sent;
    };
    // The parent needs the higher level: 5 over 4 passes, 5 over 5 is refused. Its rarity may not
    // exceed the child's: 3 over 2 is refused, 2 under 4 is fine. The level warning appears at the
    // slot just dropped on, but the rarity warning appears at the parent in both orders. A pair
    // that passes asks for a preview with the parent first, whichever piece came first.
    const std::vector<Row> rows = {
        {"5 and 4", {"p", 5}, {"c", 4}, false, {}, "", "", {"preview p c"}},
        {"kinds differ", {"p", 5}, {"c", 4, 2, "ARMOR"}, false, {"[710100]"}, "[710116]", "", {}},
        {"rarity 3 over 2", {"p", 5, 3}, {"c", 4, 2}, false, {"[710104]"}, "[710120]", "", {}},
        {"the parent second: level", {"c", 5}, {"p", 5}, true, {"[710101]"}, "[710117]", "", {}},
        {"the parent second: rarity, at the parent", {"c", 2, 2}, {"p", 5, 3}, true, {"[710104]"}, "[710120]", "", {}},
        {"the parent second: fine", {"c", 2}, {"p", 5}, true, {}, "", "", {"preview p c"}},
        {"a rarer child is fine", {"p", 5, 2}, {"c", 1, 4}, false, {}, "", "", {"preview p c"}},
        {"equal levels", {"p", 5}, {"c", 5}, false, {"[710101]"}, "", "[710117]", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open({r.first, r.second});
        drop(r.first.id, r.childFirst ? tab->childEquipItem : tab->parentEquipItem);
        EXPECT_EQ(listed(), r.second.id);
        // Drops the request made by open, so what remains in sent comes from the second drop.
        sent.clear();
        drop(r.second.id, r.childFirst ? tab->parentEquipItem : tab->childEquipItem);
        EXPECT_EQ(messages(), r.tips);
        EXPECT_EQ(text(tab->warningParentText), r.warnParent);
        EXPECT_EQ(text(tab->warningChildText), r.warnChild);
        EXPECT_EQ(sent, r.sent);
        // A row without tips is an accepted pair: both slots are filled and the grid is empty. A
        // refused piece must be back in the grid, and as the sole one left it sits at the first
        // place, 0, 0.
        const bool placed = r.tips.empty();
        EXPECT_EQ(listed(), placed ? "" : r.second.id);
        EXPECT_EQ(tab->parentEquip() && tab->childEquip(), placed);
        if (!placed) {
            auto back = cell(r.second.id);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->x(), 0) << "glided home";
            EXPECT_EQ(back->y(), 0);
        }
    }
    // The next release empties the warnings.
    dragTo(at(*cell("c")), at(*tab->cancelBtn));
    EXPECT_EQ(text(tab->warningParentText), "");
    EXPECT_EQ(text(tab->warningChildText), "");
}

TEST_F(EquipInheritTabTest, TheSlotsEdgesReplacementAndReturns) {
    open({{"a", 9}, {"b", 6}, {"c", 5}, {"d", 2}});
    // Released exactly on the frame's right edge, then on its bottom edge.
    const auto& pf = *tab->parentEquipItem;
    // The drop point lies at x plus the full width, so the slot's bounds must include their far
    // edge.
    dragTo(at(*cell("a")), inTab(pf.x() + pf.width(), pf.y() + 10));
    advance(400);
    ASSERT_TRUE(tab->parentEquip());
    EXPECT_EQ(tab->parentEquip()->role_item_id, u"a");
    auto item = tab->slotItem(u"parentEquip");
    ASSERT_TRUE(item);
    // A placed piece sits one unit inside the frame in both directions, wherever it was released.
    EXPECT_EQ(item->x(), pf.x() + 1);
    EXPECT_EQ(item->y(), pf.y() + 1);
    EXPECT_FALSE(tab->parentTextField->visible());
    EXPECT_TRUE(tab->parentInheritObj()->visible());
    EXPECT_EQ(plain(tab->parentInheritObj()->nameText), "a");
    EXPECT_EQ(text(tab->parentInheritObj()->levelText), "9");
    // The piece has level 9, so its attack is 10 + 9 = 19 with a step of 2.
    EXPECT_EQ(plain(tab->parentInheritObj()->effectsText), "[710042] + 19 (+2)\n");
    auto inModel = main()->equipments()->getValueByKey(rt::Value(u"a")).as<EquipmentRoleSimpleVO>();
    // The slot holds another object than the model, but both point to one effect list. Changing
    // that list through either, sorting included, shows in both.
    EXPECT_NE(tab->parentEquip().get(), inModel.get()) << "the slot's own copy";
    EXPECT_EQ(tab->parentEquip()->effects, inModel->effects) << "with the piece's own effect list";
    // With only the parent placed, another piece replaces it without a pair check; the old
    // parent goes to the grid's end.
    const auto& cf = *tab->childEquipItem;
    drop("b", tab->parentEquipItem);
    EXPECT_EQ(tab->parentEquip()->role_item_id, u"b");
    // The grid held b, c and d. Taking b leaves c and d, and the displaced a is appended instead
    // of going back to its old first place.
    EXPECT_EQ(listed(), "c d a");
    // No preview is requested while the child slot is empty; the single entry is the request made
    // on opening.
    EXPECT_TRUE(sent.size() == 1 && sent[0] == "equips true");
    dragTo(at(*cell("c")), inTab(cf.x() + 10, cf.y() + cf.height()));
    advance(400);
    ASSERT_TRUE(tab->childEquip());
    EXPECT_EQ(tab->childEquip()->role_item_id, u"c") << "the bottom edge counts";
    EXPECT_EQ(sent.back(), "preview b c");
    // Gives the options directly, as a preview's reply would, so there is something for the
    // parent's removal to clear.
    tab->setRadioList(options(true, false));
    EXPECT_TRUE(tab->inheritBtn->visible());
    // The parent's piece onto the child slot returns to the grid; the child stays; the options go.
    dragTo(at(*tab->slotItem(u"parentEquip")), at(cf));
    advance(400);
    EXPECT_FALSE(tab->parentEquip());
    EXPECT_FALSE(tab->slotItem(u"parentEquip"));
    EXPECT_EQ(tab->childEquip()->role_item_id, u"c");
    EXPECT_EQ(listed(), "d a b");
    EXPECT_FALSE(tab->inheritRadioList()->data());
    EXPECT_FALSE(tab->inheritBtn->visible());
    EXPECT_FALSE(EquipInheritTab::selectInheritRadio());
    EXPECT_TRUE(tab->parentTextField->visible());
    EXPECT_FALSE(tab->parentInheritObj()->visible());
    // The child's piece back on its own slot snaps to it.
    sent.clear();
    auto child = tab->slotItem(u"childEquip");
    // The release is well off the centre, so the position check proves a snap to the slot. The
    // pair has not changed, so nothing may be sent.
    dragTo(at(*child), at(cf, 0.9, 0.9));
    EXPECT_EQ(child->x(), cf.x() + 1);
    EXPECT_EQ(child->y(), cf.y() + 1);
    EXPECT_TRUE(sent.empty());
    // A grid piece dropped off the slots glides back.
    auto d = cell("d");
    const double x = d->x(), y = d->y();
    dragTo(at(*d), rt::Point(5, 590));
    // Looks at the glide twice: after 100 ms the piece must be between places, and after another
    // 400 ms exactly at its starting position.
    advance(100);
    EXPECT_FALSE(d->x() == x && d->y() == y) << "still gliding";
    advance(400);
    EXPECT_EQ(d->x(), x);
    EXPECT_EQ(d->y(), y);
    EXPECT_TRUE(messages().empty());
}

TEST_F(EquipInheritTabTest, TheSlotsGlowWhereThePieceMayGo) {
    struct Row {
        const char* what;
        const char* parent;
        const char* child;
        const char* dragged;
        double parentGlow, childGlow;
    };
    // The levels are a 9, b 5, c 2. A slot glows when the dragged piece could lie there beside the
    // other slot's piece, and a filled slot may glow because its piece can be replaced. With b as
    // parent, a at 9 is too high for a child, so just the parent slot glows. With a and c placed,
    // b fits under 9 and over 2, so both glow.
    const std::vector<Row> rows = {
        {"both empty", "", "", "b", 1, 1},
        {"a parent: a lower piece may be the child", "a", "", "b", 1, 1},
        {"a parent: a higher one may not", "b", "", "a", 1, 0},
        {"a child: a higher piece may be the parent", "", "b", "a", 1, 1},
        {"both: a middle piece may take either place", "a", "c", "b", 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open({{"a", 9}, {"b", 5}, {"c", 2}});
        if (*r.parent) drop(r.parent, tab->parentEquipItem);
        if (*r.child) drop(r.child, tab->childEquipItem);
        // The button stays down while the glows are read, because the release resets them. The
        // point 5, 590 lies off both slots, so the piece is not placed.
        const rt::Point from = at(*cell(r.dragged));
        input().press(from.x, from.y);
        input().move(5, 590);
        EXPECT_EQ(glowAlpha(*tab->parentEquipItem), r.parentGlow);
        EXPECT_EQ(glowAlpha(*tab->childEquipItem), r.childGlow);
        advance(400);
        input().release(5, 590);
        EXPECT_EQ(glowAlpha(*tab->parentEquipItem), 0);
        EXPECT_EQ(glowAlpha(*tab->childEquipItem), 0);
        advance(400);
    }
}

// The lines put attack before defence whatever the input order. Passing 2 adds the step in
// brackets, and without that argument the bracket is left out. The sort reorders the caller's own
// array, so code sharing an effect list sees the new order. A null or empty list gives an empty
// string.
TEST_F(EquipInheritTabTest, TheEffectLines) {
    auto effects = rt::make<rt::Array>();
    effects->push(rt::Value(effect(EquipmentEffectVO::EFFECT_DEFENCE_ADD, 5, 1)));
    effects->push(rt::Value(effect(EquipmentEffectVO::EFFECT_ATTACK_ADD, 10, 2.5)));
    EXPECT_EQ(EquipInheritTab::getEffectString(effects, 2).toUtf8(), "[710042] + 10 (+2.5)\n[710043] + 5 (+1)\n");
    EXPECT_EQ(EquipInheritTab::getEffectString(effects).toUtf8(), "[710042] + 10\n[710043] + 5\n");
    EXPECT_EQ(effects->get(0).as<EquipmentEffectVO>()->effect, EquipmentEffectVO::EFFECT_ATTACK_ADD) << "sorted in place";
    EXPECT_EQ(EquipInheritTab::getEffectString(nullptr, 2).toUtf8(), "");
    EXPECT_EQ(EquipInheritTab::getEffectString(rt::make<rt::Array>(), 2).toUtf8(), "");
}

TEST_F(EquipInheritTabTest, OptionsAndTheChildsLevelAfter) {
    struct Row {
        const char* what;
        bool gold;
        std::uint32_t previewed;
        const char* level;
        bool up, down;
    };
    // Gold never lowers the child: at level 6 with a preview at 4 the card shows 6 and no arrow,
    // while coins show 4 and the down arrow. At 9 the two options agree and the up arrow shows.
    const std::vector<Row> rows = {
        {"coins, 4 for a child at 6", false, 4, "6 → <font color='#0b7200'>4</font>", false, true},
        {"gold, 4 for a child at 6: never below", true, 4, "6 → <font color='#0b7200'>6</font>", false, false},
        {"coins, 9 for a child at 6", false, 9, "6 → <font color='#0b7200'>9</font>", true, false},
        {"gold, 9", true, 9, "6 → <font color='#0b7200'>9</font>", true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open({{"p", 10}, {"c", 6}});
        drop("p", tab->parentEquipItem);
        drop("c", tab->childEquipItem);
        EXPECT_FALSE(tab->inheritBtn->visible());
        // Both previews get the same level, so a difference between the coins and gold rows can
        // come just from the option chosen.
        main()->coinsInheritEquipment = piece({"c", r.previewed});
        main()->goldsInheritEquipment = piece({"c", r.previewed});
        // Setting the list in the model is enough: the tab listens, fills the radios and chooses
        // the first option, which is coins.
        main()->equipInheritList(options(true, true));
        ASSERT_EQ(tab->inheritRadioList()->numChildren(), 2);
        ASSERT_TRUE(EquipInheritTab::selectInheritRadio());
        EXPECT_EQ(EquipInheritTab::selectInheritRadio()->enhance_id, 1u);
        EXPECT_TRUE(tab->inheritBtn->visible());
        EXPECT_TRUE(tab->inheritArrow->visible());
        EXPECT_FALSE(tab->afterinfoText->visible());
        // Clicking the second cell goes the whole way from the radio to the tab's static choice
        // and the child's card.
        if (r.gold) input().clickOn(*tab->inheritRadioList()->getChildAt(1));
        EXPECT_EQ(EquipInheritTab::selectInheritRadio()->enhance_id, r.gold ? 2u : 1u);
        const auto& card = *tab->childInheritObj();
        EXPECT_EQ(text(card.levelText), r.level);
        EXPECT_EQ(card.upArrow->visible(), r.up);
        EXPECT_EQ(card.downArrow->visible(), r.down);
        // The effects come from the previewed piece and not from the level shown: in the second
        // row the card says level 6, but the attack is 10 + 4 = 14.
        EXPECT_EQ(plain(card.effectsText), "[710042] + " + std::to_string(10 + r.previewed) + " (+2)\n");
        EXPECT_EQ(card.effectsText->color(), EquipInheritTab::PREVIEW_COLOR);
        EXPECT_EQ(text(tab->parentInheritObj()->levelText), "10");
    }
    // A preview without the chosen option's piece leaves the child card; no option at all
    // chooses none and keeps the button.
    const std::string before = text(tab->childInheritObj()->levelText);
    // The gold option is offered without its preview piece, so there is nothing to write on the
    // card, and the text from the last row must stay.
    main()->goldsInheritEquipment = nullptr;
    main()->equipInheritList(options(false, true));
    EXPECT_EQ(text(tab->childInheritObj()->levelText), before);
    main()->equipInheritList(options(false, false));
    EXPECT_EQ(tab->inheritRadioList()->numChildren(), 0);
    EXPECT_FALSE(EquipInheritTab::selectInheritRadio());
    EXPECT_TRUE(tab->inheritBtn->visible());
    // The button is visible with no option chosen, so a click must end quietly, with neither a tip
    // nor a request.
    sent.clear();
    input().clickOn(*tab->inheritBtn);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(EquipInheritTabTest, TheInheritButtonRefusesThenThePricePanelSends) {
    open({{"p", 10}, {"c", 6}});
    // Shown by a preview to reach the checks.
    tab->setRadioList(options(true, false));
    // The slots are checked in order, parent first: with both empty just the parent's tip and
    // warning appear. Once the parent is placed, the same click complains about the child and the
    // parent's warning is gone.
    input().clickOn(*tab->inheritBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"[710102]"});
    EXPECT_EQ(text(tab->warningParentText), "[710118]");
    drop("p", tab->parentEquipItem);
    // The options are given again so that the button is up for the second check.
    tab->setRadioList(options(true, false));
    input().clickOn(*tab->inheritBtn);
    EXPECT_EQ(messages(), std::vector<std::string>{"[710103]"});
    EXPECT_EQ(text(tab->warningChildText), "[710119]");
    EXPECT_EQ(text(tab->warningParentText), "");
    drop("c", tab->childEquipItem);
    // Level 10 in both previews is the number the price panel must quote below, inside its
    // coloured text.
    main()->coinsInheritEquipment = piece({"c", 10});
    main()->goldsInheritEquipment = piece({"c", 10});

    struct Row {
        bool gold;
        bool coinsLine;
        const char* price;
        const char* sent;
    };
    // The coins option keeps the default price 0 and uses line13HBox; gold costs 40 and uses
    // line11HBox. Both amounts are read from goldText1.
    for (const Row& r : {Row{false, true, "0", "inherit p c coins"}, Row{true, false, "40", "inherit p c gold"}}) {
        sent.clear();
        main()->equipInheritList(options(true, true));
        if (r.gold) input().clickOn(*tab->inheritRadioList()->getChildAt(1));
        input().clickOn(*tab->inheritBtn);
        auto pay = game::module::PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        const std::string info = pay->infoText->htmlText().toUtf8();
        EXPECT_NE(info.find("[710115]"), std::string::npos) << info;
        EXPECT_NE(info.find("[710107 <font color='#0b7200'>10</font>]"), std::string::npos) << info;
        EXPECT_NE(info.find("[710105]"), std::string::npos) << info;
        EXPECT_EQ(pay->line13HBox->visible(), r.coinsLine);
        EXPECT_EQ(pay->line11HBox->visible(), !r.coinsLine);
        EXPECT_EQ(pay->goldText1->text().toUtf8(), r.price);
        // Opening the panel must not send the request; that waits for the panel's ok button.
        EXPECT_TRUE(sent.empty());
        input().clickOn(*pay->okBtn);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{r.sent});
    }
    // The options gone while the price panel is open: the confirmation sends nothing.
    sent.clear();
    main()->equipInheritList(options(true, false));
    input().clickOn(*tab->inheritBtn);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    // The confirmation has to look at the current choice when it runs, since the choice can vanish
    // between opening the panel and pressing ok.
    EquipInheritTab::selectInheritRadio() = nullptr;
    input().clickOn(*pay->okBtn);
    advance(1000);
    EXPECT_TRUE(sent.empty());
}

TEST_F(EquipInheritTabTest, AfterAnInheritanceTheSlotsTakeTheRefreshedPieces) {
    open({{"p", 10}, {"c", 6}, {"x", 1}});
    drop("p", tab->parentEquipItem);
    drop("c", tab->childEquipItem);
    tab->setRadioList(options(true, false));
    EXPECT_FALSE(tab->sparkBoxParent->visible());
    // The reply's list holds both pieces with their new levels.
    main()->equipments(pieces({{"p", 0}, {"c", 10}, {"x", 1}}));
    EXPECT_EQ(listed(), "p c x") << "the new list is shown whole";
    // This call does the renewal: it looks up the slots' pieces in the new list by id, takes them
    // out of the grid and refreshes the cards. It must come after the new list is set, or it would
    // find the old levels.
    tab->setInheritShips();
    EXPECT_EQ(listed(), "x");
    EXPECT_EQ(tab->parentEquip()->level, 0u);
    EXPECT_EQ(tab->childEquip()->level, 10u);
    EXPECT_EQ(text(tab->childInheritObj()->levelText), "10");
    EXPECT_EQ(tab->slotItem(u"childEquip")->equipment()->level, 10u);
    EXPECT_TRUE(tab->sparkBoxParent->visible());
    EXPECT_TRUE(tab->sparkBoxChild->isPlaying());
    // The spark has to be the topmost child, or the renewed slot pieces could cover it.
    EXPECT_EQ(tab->getChildIndex(tab->sparkBoxChild), tab->numChildren() - 1);
    EXPECT_FALSE(tab->inheritRadioList()->data());
    EXPECT_FALSE(tab->inheritBtn->visible());
    // A piece the next list lacks leaves its slot.
    main()->equipments(pieces({{"c", 10}, {"x", 1}}));
    tab->setInheritShips();
    EXPECT_FALSE(tab->parentEquip());
    EXPECT_FALSE(tab->slotItem(u"parentEquip"));
    EXPECT_TRUE(tab->parentTextField->visible());
    EXPECT_EQ(tab->childEquip()->role_item_id, u"c");
    EXPECT_EQ(listed(), "x");
    // The next release hides the sparks.
    dragTo(at(*cell("x")), rt::Point(5, 590));
    EXPECT_FALSE(tab->sparkBoxParent->visible());
}

TEST_F(EquipInheritTabTest, ClicksSelectAndTheSecondOpensTheOptionMenu) {
    open({{"a", 9}, {"b", 5}});
    auto& options = *Options::getInstance();
    struct Row {
        const char* what;
        const char* piece;
        double ms;
        const char* selected;
        bool open;
    };
    // The rows build on each other, so their order matters. A press of 251 ms on b is no click and
    // leaves a selected; 250 ms selects b. A click on the piece already selected opens the menu,
    // and a click on another one selects that piece and closes the menu.
    const std::vector<Row> rows = {
        {"a new list selects the first", "b", 251, "a", false},
        {"250 ms is a click", "b", 250, "b", false},
        {"again: the menu", "b", 100, "b", true},
        {"another piece: closed", "a", 100, "a", false},
    };
    for (const Row& r : rows) {
        clickFor(*cell(r.piece), r.ms);
        advance(600);
        const auto& chosen = main()->selectedEquipments();
        EXPECT_EQ(chosen ? chosen->role_item_id.toUtf8() : "", r.selected) << r.what;
        EXPECT_EQ(options.isShow(), r.open) << r.what;
    }
    // The last row left a selected with the menu closed, so a single click opens it again.
    clickFor(*cell("a"), 100);
    advance(600);
    ASSERT_TRUE(options.isShow());
    auto a = cell("a");
    const auto& list = tab->list();
    // The menu stands 50 right of and 40 below the cell's corner. The stage point is cut to whole
    // numbers before the game's stage offset is taken off, and the expectation has to round the
    // same way.
    const rt::Point beside = tab->localToGlobal(rt::Point(list->x() + a->x() + 50, list->y() + a->y() + 40));
    EXPECT_EQ(options.x(), static_cast<std::int32_t>(beside.x) - game::common::CommonNew::gameStageX());
    EXPECT_EQ(options.y(), static_cast<std::int32_t>(beside.y) - game::common::CommonNew::gameStageY());
    input().press(5, 590);
    input().release(5, 590);
    EXPECT_FALSE(options.isShow()) << "a stage click elsewhere closes it";
}

TEST_F(EquipInheritTabTest, AResetEmptiesTheSlotsAndKeepsThePage) {
    // With 12 to a page, 14 pieces leave e13 and e14 on page 2.
    open(numbered(14));
    tab->page()->setCurrentPage(2);
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    drop("e13", tab->parentEquipItem);
    // No change event is sent, so the combo moves without filtering. The later index of 0
    // therefore shows that the reset itself puts it back.
    tab->levelSearch->setSelectedIndex(1);
    tab->hide();
    // The reset is checked after hide has had time to finish. It empties the slots and the model's
    // list, but the page number survives.
    advance(1000);
    EXPECT_FALSE(tab->parentEquip());
    EXPECT_FALSE(tab->slotItem(u"parentEquip"));
    EXPECT_FALSE(main()->equipments());
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(tab->levelSearch->selectedIndex(), 0);
    EXPECT_TRUE(tab->parentTextField->visible());
    EXPECT_FALSE(tab->parentInheritObj()->visible());
    sent.clear();
    tab->show();
    advance(400);
    EXPECT_EQ(sent, std::vector<std::string>{"equips true"});
    main()->equipments(pieces(numbered(14)));
    EXPECT_EQ(tab->page()->currentPage(), 2);
    // e13 was in the parent slot before the reset; now it is listed again, so no slot holds on to
    // it.
    EXPECT_EQ(listed(), "e13 e14");
    // Five pieces fill one page, so the remembered page 2 no longer exists and has to be lowered.
    main()->equipments(pieces(numbered(5)));
    EXPECT_EQ(tab->page()->currentPage(), 1) << "the last page when fewer remain";
    // Hidden, the model's changes reach nothing.
    tab->hide();
    advance(1000);
    main()->equipments(pieces(numbered(3)));
    EXPECT_EQ(listed(), "");
}

TEST_F(EquipInheritTabTest, TheTabGoneMidDragOrGlideIsHarmless) {
    open({{"a", 9}, {"b", 5}});
    drop("a", tab->parentEquipItem);
    dragTo(at(*cell("b")), rt::Point(5, 590));
    // After 100 ms the glide is still running, so hide comes in the middle of it and the reset has
    // to cope with a moving piece.
    advance(100);
    tab->hide();
    advance(1000);
    tab->show();
    advance(400);
    // The slots were emptied by hide, so a is back in the grid and can be dragged from there.
    main()->equipments(pieces({{"a", 9}, {"b", 5}}));
    const rt::Point from = at(*cell("a"));
    input().press(from.x, from.y);
    input().move(400, 300);
    stage()->removeChild(tab);
    // The drag is still on when the tab leaves the stage and the test gives up its reference. The
    // moves and the release that follow must cope with the tab being gone.
    tab = nullptr;
    advance(100);
    input().move(410, 310);
    input().release(410, 310);
    advance(1000);
    // Model changes and a stage click are what the tab listened to while shown. There is nothing
    // to compare here: the test passes if these calls run through.
    main()->equipments(pieces({{"a", 1}}));
    main()->equipInheritList(options(true, false));
    input().press(5, 590);
    input().release(5, 590);
}

}  // namespace
