// The item window's synthesis tab: the fragments by the kind of their target, sorted and paged,
// the refresh from the kept inventory reply (selection kept, a page beyond the count lowered,
// opening on a given fragment), the panel's count line, link and button for the free and the
// gold integration with their refusals, the option menu of a second click, the source line, and
// what a hidden or destroyed tab leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/commands/item/item/ItemReplies.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/common/WindowName.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/item/Item.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/SyntheticRaido.h"
#include "game/module/item/SyntheticTab.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::PayPanel;
using game::module::item::ItemList;
using game::module::item::SyntheticRaido;
using game::module::item::SyntheticTab;
using game::vo::item::ItemFragmentVO;
namespace ev = game::events::item::item;

// Targets of the static tables below: equipment 5001, stuff 7001, spirit 9001, blessing 6004
// (rarity 4), chest 1002 (rarity 1), and 99999 in no table.
constexpr std::uint32_t EQUIP = 5001, STUFF = 7001, SPIRIT = 9001, BLESS = 6004, CHEST = 1002, NONE = 99999;

// One row feeds both sides of a test: tables() takes the target, rarity, needed count and price
// for the static rows, and reply() takes the owned count and the price. With the defaults a
// fragment is 1 of 10, so it can't be integrated free unless a test says so.
struct Frag {
    std::uint32_t item_id;
    std::uint32_t target = EQUIP;
    std::uint32_t rare = 2;
    // The count owned. It goes only into the reply, so two replies over the same tables can differ
    // in it.
    std::uint32_t amount = 1;
    // The count needed for one target. It goes only into the static rows.
    std::uint32_t fragments = 10;
    // Written both to the static row and to the reply, so the two agree. A price of 0 is the
    // refusal case of the gold offer.
    std::uint32_t price = 10;
};

// Drives a real tab through its own events and reads back its grid, panel and pager. Two listeners
// on the shared dispatchers write each request into sent and stop it there, so a test gives the
// reply itself with answer(). The usual order is tables(), open(), answer(), which start() runs in
// one call.
class SyntheticTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        for (const char* id : {"710073", "710098", "1400349", "200317", "710087", "71001903", "71001904", "71001905",
                               "1200013", "710123"})
            setText(id, std::string("[") + id + "]");
        defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        setText("1200022", "link");
        setText("71001902", "{0} of {1}");
        setText("710112", "count {0}");
        // A static that outlives the tab, so the kind chosen in one test would otherwise be the
        // kind the next test starts on.
        SyntheticTab::selectRadio() = nullptr;
        // The model is a singleton too. A required level of 0 against the role's VIP 1 below lets
        // gold integration through by default; tests raise it to get the refusal.
        game::model::ItemModelLocator::getInstance()->integrate_vip = 0;
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
        role()->vip = 1;
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM);
        // The request is noted as its role item id and its way of paying, for example "integrate
        // r3001 free". Stopping it here keeps listeners added later from handling it.
        channel->addEventListener(ev::ItemIntegrateEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& i = static_cast<ev::ItemIntegrateEvent&>(e);
            sent.push_back("integrate " + i.role_item_id.toUtf8() + (i.is_use_gold ? " gold" : " free"));
            e.stopImmediatePropagation();
        });
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->addEventListener(ev::GetItemListEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                sent.push_back("getitems");
                e.stopImmediatePropagation();
            });
        // Feedback lines are collected from here on; tips() reads and empties them.
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    void TearDown() override {
        // The dispatchers outlive the fixture and the listeners capture this, so both must be
        // removed before the object goes. The key and name must be the ones given in SetUp.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM)
            ->removeEventListener(ev::ItemIntegrateEvent::EVENT_ID, this, u"sent");
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->removeEventListener(ev::GetItemListEvent::EVENT_ID, this, u"sent");
        // The tab is hidden while the base fixture is still up, since drop() needs its clock to
        // advance. The base is torn down last.
        drop();
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
        BuyPanelFixture::TearDown();
    }

    // The static tables: the targets, the fragments' rows and the achievements (built once a
    // test: the tables are kept once read).
    void tables(const std::vector<Frag>& frags, const std::string& achievements = "[]") {
        // Each row gets the name "f" plus its id and the title "F" plus its id. The name matters:
        // the source line test finds its achievement by f3001.
        std::string rows;
        for (const auto& f : frags)
            rows += (rows.empty() ? "" : ",") + std::string(R"({"item_id":)") + std::to_string(f.item_id) +
                    R"(,"name":"f)" + std::to_string(f.item_id) + R"(","title":"F)" + std::to_string(f.item_id) +
                    R"(","introduction":"About )" + std::to_string(f.item_id) + R"(","rare":)" + std::to_string(f.rare) +
                    R"(,"fragments":)" + std::to_string(f.fragments) + R"(,"synthetic_id":)" + std::to_string(f.target) +
                    R"(,"integrate_price":)" + std::to_string(f.price) + "}";
        // The resource has to be installed and filled before initStaticData() is called, and the
        // clock then moves on so that the load can finish before a tab asks for a row.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({
            "equipments":[{"item_id":5001,"name":"e","title":"Cannon","rare":1}],
            "stuffs":[{"item_id":7001,"name":"s","title":"Oak","rare":3,"design_set":"DECK"}],
            "spirits":[{"item_id":9001,"name":"sp","title":"Gull","rare":2}],
            "blessings":[{"item_id":6004,"name":"b","title":"Guard","rare":4,"type":0}],
            "chests":[{"item_id":1002,"name":"c","title":"Iron chest","rare":1}],
            "fragments":[)" + rows + "]}");
        res->json[u"TaskStaticData"] = testsupport::json(achievements);
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // From now on start() leaves the tables alone. A test that starts several times with
        // different fragments must therefore build the tables first with all of them, or later ids
        // would have no static row.
        loaded = true;
    }
    // The inventory reply holding these fragments (role_item_id "r" + item_id, the count and the
    // price are the reply's) and its chests.
    static rt::Ref<rt::DynObject> reply(const std::vector<Frag>& frags) {
        // Title, rarity, target and needed count are not in the reply, so whatever a test sees of
        // them comes from the static tables.
        std::string items;
        for (const auto& f : frags)
            items += (items.empty() ? "" : ",") + std::string(R"({"role_item_id":"r)") + std::to_string(f.item_id) +
                     R"(","item_id":)" + std::to_string(f.item_id) + R"(,"amount":)" + std::to_string(f.amount) +
                     R"(,"integrate_price":)" + std::to_string(f.price) + "}";
        // The chest entry is there even when no fragment is, because a reply without chests
        // doesn't refresh the tab. With an empty list this still makes a valid reply that shows an
        // empty grid.
        return testsupport::json(R"({"chests":[{"role_item_id":"c1","item_id":1002,"amount":1}],"fragments":[)" + items +
                                 "]}")
            .as<rt::DynObject>();
    }
    // Goes through the same keeping of the inventory for a shown, hidden or destroyed tab, so it
    // also serves to prove that a tab no longer listens.
    void answer(const std::vector<Frag>& frags) {
        game::commands::item::item::ItemReplies::keepInventory(reply(frags));
        advance(10);
    }
    // A new tab, shown (the one before hidden and dropped).
    void open(const rt::String& itemId = u"") {
        // The order counts: the old tab goes first so that only one answers the next reply, and
        // the item id is handed over before show() so that the first refresh can already open on
        // it.
        drop();
        tab = rt::make<SyntheticTab>();
        stage()->addChild(tab);
        if (!itemId.isEmpty()) tab->initItemId(itemId);
        tab->show();
        advance(400);
    }
    void drop() {
        // With no tab there is nothing to do, which lets open() call this the first time and
        // TearDown() call it after a test has destroyed its own tab.
        if (!tab) return;
        tab->hide();
        advance(400);
        // The tab may be off the stage by now, as at the end of the stage click test, so the
        // parent is checked before use.
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
    }
    // The tables (unless built), a shown tab and the first reply.
    void start(const std::vector<Frag>& frags, const std::string& achievements = "[]") {
        // Only the first call in a test builds the tables; later calls ignore their achievements
        // argument and just open a new tab with a new reply.
        if (!loaded) tables(frags, achievements);
        open();
        answer(frags);
    }
    // Ids run up from 3000 with equal rarity, so the grid shows them backwards: numbered(13) lists
    // 3012 first and 3000 last.
    static std::vector<Frag> numbered(int n, std::uint32_t target = EQUIP) {
        std::vector<Frag> out;
        for (int i = 0; i < n; ++i) out.push_back({static_cast<std::uint32_t>(3000 + i), target});
        return out;
    }
    // Collected in child order, which is the order on the page; children that are not fragment
    // cells are skipped. Only the current page is covered.
    std::vector<rt::Ref<ItemList>> cells() const {
        std::vector<rt::Ref<ItemList>> out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i))) out.push_back(c);
        return out;
    }
    std::vector<std::uint32_t> listed() const {
        std::vector<std::uint32_t> out;
        for (const auto& c : cells()) out.push_back(c->data().as<ItemFragmentVO>()->item_id);
        return out;
    }
    // Gives 0 when nothing is selected; no fragment in these tests has that id.
    std::uint32_t shown() const {
        auto f = rt::as<ItemFragmentVO>(tab->selectItem());
        return f ? f->item_id : 0;
    }
    // Clicks the kind's cell as a user would: 0 equipment, 1 stuff, 2 spirits, 3 blessings, 4
    // chests. A failed ASSERT here leaves only this helper, and the test body goes on.
    void kind(int i) {
        auto cell = rt::as<SyntheticRaido>(tab->itemRadioList()->getChildAt(i));
        ASSERT_TRUE(cell);
        cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // Sends the event from the pager itself, so any page number can be asked for, even one beyond
    // the count.
    void flip(int page) {
        tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, page));
    }
    // The event goes straight to the object with no hit test, so a disabled or hidden button gets
    // it as well. The refusal tests rely on this to see what the tab answers by itself.
    static void click(const rt::Ref<rt::DisplayObject>& d) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // The text is passed on as given. The tests send it with and without the "event:" prefix, and
    // the tab takes both.
    void link(const char16_t* text) {
        tab->integrateText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, text));
    }
    std::vector<std::string> tips() {
        std::vector<std::string> out;
        // Cuts the first nine characters and the last one off each line, leaving the message: a
        // line of 20 characters gives the 10 from index 9 to 18. A line shorter than nine would
        // throw.
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));
        // Emptying the log makes each call return only what came since the last one, so a bare
        // call is a way to discard earlier messages.
        feedback->lines.clear();
        return out;
    }
    // This is the raw HTML, so colours and links are part of what gets compared.
    std::string count() const { return tab->integrateText->htmlText().toUtf8(); }
    bool hasLink() const { return tab->integrateText->htmlText().contains(u"event:INTEGRATE"); }
    rt::Ref<game::components::Alert> alert() const {
        // Searched from the top child down, so the alert in front is found first; null when there
        // is none.
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }

    bool loaded = false;
    rt::Ref<SyntheticTab> tab;
    // Requests in the order they were sent. Showing a tab adds "getitems", so tests clear this
    // before the step they check.
    std::vector<std::string> sent;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

// Twelve fragments just fill a page, the thirteenth opens a second, and none at all still counts
// as page 1 of 1, with the panel empty and the button hidden.
TEST_F(SyntheticTabTest, FragmentsArePagedTwelveToAPage) {
    struct Case {
        int fragments, pages;
        std::size_t firstPage;
    } cases[] = {{12, 1, 12}, {13, 2, 12}, {0, 1, 0}};
    // Built with the largest set, since the cases below reuse the same tables.
    tables(numbered(13));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragments);
        start(numbered(c.fragments));
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_EQ(tab->page()->currentPage(), 1);
        EXPECT_EQ(cells().size(), c.firstPage);
        if (c.fragments == 0) {
            EXPECT_FALSE(tab->selectItem());
            EXPECT_FALSE(tab->integrateBtn->visible());
            EXPECT_EQ(tab->nameText->text(), u"");
        } else {
            EXPECT_EQ(shown(), 3000u + c.fragments - 1) << "the highest id first";
            EXPECT_TRUE(tab->integrateBtn->visible());
        }
    }
    // The last case left the tab without fragments, so a flip past its single page must give an
    // empty grid and not read beyond the list.
    flip(2);
    EXPECT_EQ(listed(), std::vector<std::uint32_t>{});
}

TEST_F(SyntheticTabTest, RarerFirstThenTheHigherIdOnEveryPageWhateverBuiltIt) {
    std::vector<Frag> frags;
    // 14 fragments: 3000..3012 of rarity 2, 3013 of rarity 5 (the rarest, first).
    for (std::uint32_t i = 0; i < 13; ++i) frags.push_back({3000 + i});
    // The highest id is also the rarest here, so it leads page 1 under both rules. Then 3012 to
    // 3002 fill the other eleven cells, and 3001 and 3000 remain for page 2.
    frags.push_back({3013, EQUIP, 5});
    start(frags);
    const std::vector<std::uint32_t> page1 = {3013, 3012, 3011, 3010, 3009, 3008, 3007, 3006, 3005, 3004, 3003, 3002};
    const std::vector<std::uint32_t> page2 = {3001, 3000};
    EXPECT_EQ(listed(), page1) << "refresh";
    flip(2);
    EXPECT_EQ(tab->page()->currentPage(), 2);
    EXPECT_EQ(listed(), page2) << "page flip";
    EXPECT_EQ(shown(), 3001u) << "its first cell";
    // Clicking the kind that is already chosen rebuilds the grid by another path than the flip,
    // and must give the same order and page.
    kind(0);
    EXPECT_EQ(listed(), page2) << "kind switch keeps the page";
    kind(1);
    EXPECT_EQ(tab->page()->currentPage(), 1) << "no stuff fragments: down to page 1 of 1";
    kind(0);
    // The page was lowered to 1 by the empty kind and isn't restored on the way back; the flip
    // then builds page 1 once more.
    flip(1);
    EXPECT_EQ(listed(), page1);
}

TEST_F(SyntheticTabTest, EachKindListsTheFragmentsOfItsTargetsTable) {
    start({{3001, EQUIP}, {3002, STUFF}, {3003, SPIRIT}, {3004, BLESS}, {3005, CHEST}, {3006, NONE}});
    // Kind 0 comes last because the tab starts on it: by then another kind is chosen, so the click
    // is a real switch.
    struct Case {
        int kind;
        std::uint32_t fragment;
    } cases[] = {{1, 3002}, {2, 3003}, {3, 3004}, {4, 3005}, {0, 3001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        kind(c.kind);
        EXPECT_EQ(listed(), std::vector<std::uint32_t>{c.fragment});
        EXPECT_EQ(shown(), c.fragment);
        EXPECT_EQ(rt::toString(SyntheticTab::selectRadio()->data), rt::numberToString(c.kind));
        auto cell = rt::as<SyntheticRaido>(tab->itemRadioList()->getChildAt(c.kind));
        EXPECT_TRUE(cell->radio()->selected());
    }
    // An unknown kind gives an empty list and not null, so callers can read its length without a
    // check.
    EXPECT_EQ(tab->getDataByType(u"7")->length(), 0) << "no such kind";
    // 3006's target is in no table: listed under none.
    int listedSomewhere = 0;
    // One fragment for each of the five kinds makes 5 of the 6 rows; a sum of 6 would mean the row
    // without a target had slipped in somewhere.
    for (const char16_t* k : {u"0", u"1", u"2", u"3", u"4"}) listedSomewhere += tab->getDataByType(k)->length();
    EXPECT_EQ(listedSomewhere, 5);
}

// Fragments written as an object keyed by index are listed under the kind of their targets as
// the same rows of an array are.
TEST_F(SyntheticTabTest, FragmentsWrittenKeyedByIndexListUnderTheirKinds) {
    start({{3001, EQUIP}, {3002, STUFF}, {3003, EQUIP}});
    game::commands::item::item::ItemReplies::keepInventory(testsupport::json(R"({"chests":[],"fragments":{
        "7":{"role_item_id":"r3003","item_id":3003,"amount":1},"0":{"role_item_id":"r3001","item_id":3001,"amount":1},
        "2":{"role_item_id":"r3002","item_id":3002,"amount":1}}})")
                                                               .as<rt::DynObject>());
    advance(10);
    // The keys stand in the text as 7, 0, 2. Kind 0 is expected as 3001 then 3003, which follows
    // the rising keys, not the text and not the grid's order of higher ids first.
    struct Case {
        const char16_t* kind;
        std::vector<std::uint32_t> fragments;
    } cases[] = {{u"0", {3001, 3003}}, {u"1", {3002}}, {u"2", {}}};
    for (const auto& c : cases) {
        // Read from the kind's list itself, before the grid sorts and pages it.
        const auto list = tab->getDataByType(c.kind);
        std::vector<std::uint32_t> ids;
        for (const rt::Value& v : list->arr()->items()) ids.push_back(v.as<ItemFragmentVO>()->item_id);
        EXPECT_EQ(ids, c.fragments) << rt::String(c.kind).toUtf8();
    }
}

TEST_F(SyntheticTabTest, ARefreshKeepsTheShownFragmentAndLowersAPageBeyondTheCount) {
    // Thirty fragments run from 3029 down to 3000, so page 3 starts at index 24 and holds 3005 to
    // 3000. Its third cell is 3003.
    start(numbered(30));
    flip(3);
    EXPECT_EQ(listed().size(), 6u);
    click(cells()[2]);
    EXPECT_EQ(shown(), 3003u);

    // The same inventory: the fragment stays shown.
    answer(numbered(30));
    EXPECT_EQ(tab->page()->currentPage(), 3);
    EXPECT_EQ(shown(), 3003u);
    // Picks 3005 on purpose: it is the lowest id that the next reply of five, 3000 to 3004, no
    // longer holds.
    click(cells()[0]);
    EXPECT_EQ(shown(), 3005u);

    // Fewer fragments: one page; the pager shows page 1 of 1 with page 1's grid and its first
    // cell (the shown fragment is gone).
    answer(numbered(5));
    EXPECT_EQ(tab->page()->pageNum(), 1);
    EXPECT_EQ(tab->page()->currentPage(), 1);
    EXPECT_EQ(listed(), (std::vector<std::uint32_t>{3004, 3003, 3002, 3001, 3000}));
    EXPECT_EQ(shown(), 3004u);

    // A reply without chests does not refresh.
    auto noChests = reply(numbered(2));
    // The reply carries two fragments, so a grid that still has five cells shows it was not
    // applied.
    noChests->remove(u"chests");
    game::commands::item::item::ItemReplies::keepInventory(noChests);
    EXPECT_EQ(listed().size(), 5u);
}

TEST_F(SyntheticTabTest, OpensOnAGivenFragmentWithItsKindAndPage) {
    // 3000 is the stuff; 3001..3013 equipment fragments, sorted 3013 (index 0) .. 3001 (index 12).
    std::vector<Frag> frags = {{3000, STUFF}};
    for (std::uint32_t i = 1; i <= 13; ++i) frags.push_back({3000 + i});
    struct Case {
        const char16_t* id;
        int kind, page;
        std::uint32_t shown;
    } cases[] = {
        {u"3001", 0, 2, 3001},  // index 12: page 2
        {u"3002", 0, 1, 3002},  // index 11: page 1
        {u"3000", 1, 1, 3000},  // the stuff's kind
        {u"4444", 0, 1, 3013},  // no such fragment: the kind and the first cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.id).toUtf8());
        // Without this a case would begin on the kind of the one before: the unknown id 4444
        // expects kind 0 but follows a case that ended on kind 1.
        SyntheticTab::selectRadio() = nullptr;
        if (!loaded) tables(frags);
        open(c.id);
        answer(frags);
        EXPECT_EQ(rt::toString(SyntheticTab::selectRadio()->data), rt::numberToString(c.kind));
        EXPECT_EQ(tab->page()->currentPage(), c.page);
        EXPECT_EQ(shown(), c.shown);
        // Every refresh while shown opens on it again; hiding forgets it.
        answer(frags);
        EXPECT_EQ(shown(), c.shown);
        // The id lasts through any number of refreshes and is dropped on hiding, so the next
        // opening is not pulled back to an old fragment.
        tab->hide();
        advance(400);
        EXPECT_EQ(tab->selectItemId, u"");
    }
}

TEST_F(SyntheticTabTest, BeforeTheFirstReplyAKindSwitchOrFlipShowsNothing) {
    tables(numbered(3));
    open();
    // Showing the tab asks for the inventory exactly once. The request is stopped by the fixture,
    // which holds the tab in its state before the reply.
    EXPECT_EQ(sent, std::vector<std::string>{"getitems"});
    kind(1);
    EXPECT_TRUE(cells().empty());
    EXPECT_FALSE(tab->selectItem());
    EXPECT_FALSE(tab->integrateBtn->visible());
    flip(2);
    EXPECT_TRUE(cells().empty());
    EXPECT_FALSE(tab->getIntegrateBtnPoint()) << "no button shown";
    // The button is hidden but the click still reaches it. With no fragment selected it must send
    // nothing, so the first request stays the only one.
    click(tab->integrateBtn);
    EXPECT_TRUE(sent.size() == 1u);
}

TEST_F(SyntheticTabTest, EnoughFragmentsIntegrateFree) {
    // Owning exactly the needed count is enough: 10 of 10 enables the button and leaves out the
    // gold link.
    start({{3001, EQUIP, 2, 10, 10}});
    EXPECT_TRUE(tab->integrateBtn->enabled());
    EXPECT_FALSE(hasLink());
    EXPECT_EQ(count(), "10 of 10");
    ASSERT_TRUE(tab->getIntegrateBtnPoint());
    // After a refresh the line is built from text 71001902; after a click on a cell it is built
    // from 710112 with the count coloured. Both forms are checked here.
    click(cells()[0]);
    EXPECT_EQ(count(), "count " + game::vo::item::ItemBasicVO::getColor(u"10 / 10", u"0b7200").toUtf8());
    // Drops the "getitems" of the opening, so only the integration is compared.
    sent.clear();
    click(tab->integrateBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"integrate r3001 free"});
    link(u"INTEGRATE");
    EXPECT_FALSE(PayPanel::existing() && PayPanel::existing()->isShow()) << "the link offers gold only when lacking";
}

TEST_F(SyntheticTabTest, TooFewFragmentsOfferGoldFromTheVipLevelOn) {
    using game::vo::item::ItemBasicVO;
    // The role has VIP 1 throughout and each fragment is 3 of 10. Too low a level disables the
    // button, while a missing price or a spirit target leaves it enabled and refuses on the click.
    // Every fragment has rarity 2, so the name's colour in the pay text, such as that of Oak with
    // rarity 3, must come from the target.
    struct Case {
        const char* name;
        Frag frag;
        std::int32_t integrateVip;
        bool enabled, link;
        std::vector<std::string> buttonTips;  // of a click on the button
        std::string payInfo;                  // "" for no pay panel
    } cases[] = {
        {"VIP too low", {3001, EQUIP, 2, 3, 10, 10}, 2, false, false, {"3@@[71001905]"}, ""},
        {"no price", {3002, EQUIP, 2, 3, 10, 0}, 1, true, true, {"[71001904]"}, ""},
        {"spirit target", {3003, SPIRIT, 2, 3, 10, 10}, 1, true, false, {"[71001904]"}, ""},
        {"equipment of rarity 1", {3004, EQUIP, 2, 3, 10, 10}, 1, true, true, {},
         "[1200013]\n" + ItemBasicVO::getColor(u"Cannon", u"000000", true).toUtf8()},
        {"chest target", {3005, CHEST, 2, 3, 10, 10}, 0, true, true, {},
         "[1200013]\n" + ItemBasicVO::getColor(u"Iron chest", u"000000", true).toUtf8()},
        {"stuff of rarity 3", {3006, STUFF, 2, 3, 10, 10}, 0, true, true, {},
         "[1200013]\n" + ItemBasicVO::getColor(u"Oak", ItemBasicVO::rareColorString(3), true).toUtf8()},
    };
    // All fragments go into the tables at once, because start() won't rebuild them for the later
    // cases.
    std::vector<Frag> all;
    for (const auto& c : cases) all.push_back(c.frag);
    tables(all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "r" + std::to_string(c.frag.item_id);
        // Set before start(), since the button's state, its tooltip and the link are drawn from it
        // on the refresh.
        game::model::ItemModelLocator::getInstance()->integrate_vip = c.integrateVip;
        start({c.frag});
        // The chosen kind is static and can still be that of the previous case, so it is clicked
        // each time, even for kind 0.
        kind(c.frag.target == SPIRIT ? 2 : c.frag.target == CHEST ? 4 : c.frag.target == STUFF ? 1 : 0);
        ASSERT_EQ(shown(), c.frag.item_id);
        EXPECT_EQ(tab->integrateBtn->enabled(), c.enabled);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->integrateBtn)->toolTip().toUtf8(),
                  c.enabled ? "" : "[71001905]");
        EXPECT_EQ(hasLink(), c.link);
        // Lets messages from the opening run out and then discards them, so that the tips read
        // below belong to the click alone.
        advance(3000);
        tips();
        sent.clear();
        click(tab->integrateBtn);
        advance(1000);
        EXPECT_EQ(tips(), c.buttonTips);
        EXPECT_TRUE(sent.empty());
        auto pay = PayPanel::existing();
        // The panel doesn't exist until the first offer, hence the null check. Cases with no
        // expected text must not have it open.
        EXPECT_EQ(pay && pay->isShow(), !c.payInfo.empty());
        if (!c.payInfo.empty()) {
            EXPECT_EQ(pay->infoText->htmlText().toUtf8(), c.payInfo);
            // Only confirming sends the gold request; up to here sent is empty. The cancel further
            // down proves the other way out sends nothing.
            click(pay->okBtn);
            advance(1000);
            EXPECT_EQ(sent, std::vector<std::string>{"integrate " + id + " gold"});
            sent.clear();
            // The link makes the same offer.
            link(u"event:INTEGRATE");
            advance(100);
            ASSERT_TRUE(PayPanel::existing()->isShow());
            EXPECT_EQ(PayPanel::existing()->infoText->htmlText().toUtf8(), c.payInfo);
            click(PayPanel::existing()->cancelBtn);
            advance(1000);
            EXPECT_TRUE(sent.empty());
        } else if (c.link) {
            link(u"INTEGRATE");
            advance(1000);
            EXPECT_EQ(tips(), c.buttonTips) << "the link answers as the button";
        }
    }
    // The level dropped after the panel was drawn: the offer alerts and sends nothing.
    game::model::ItemModelLocator::getInstance()->integrate_vip = 1;
    // Uses the equipment fragment 3004, drawn while the required level 1 is met by the role's VIP
    // 1. The level then goes to 5, so the link on the panel is stale and the tab has to check
    // again on the click.
    start({all[3]});
    game::model::ItemModelLocator::getInstance()->integrate_vip = 5;
    sent.clear();
    link(u"INTEGRATE");
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->text()->htmlText().contains(u"[71001905]")) << alert()->text()->htmlText().toUtf8();
    EXPECT_TRUE(sent.empty());
}

TEST_F(SyntheticTabTest, ASecondClickOpensTheFragmentsMenuAndAnotherClosesIt) {
    start({{3001}, {3002}});
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The main model is shared and could still hold a fragment from an earlier test.
    main->selectedFragment = nullptr;
    // The refresh has already shown 3002, yet this first click only selects. It takes a second
    // click on the same cell to open the menu.
    click(cells()[0]);
    EXPECT_FALSE(main->selectedFragment);
    EXPECT_EQ(shown(), 3002u);
    click(cells()[0]);
    // The same object is compared, not just the id: the menu works on the fragment the panel
    // shows.
    EXPECT_EQ(main->selectedFragment.get(), tab->selectItem().get());
    EXPECT_EQ(testsupport::actionMenuLine(), "integrateIem_0,integrateIem_1,integrateIem_2") << "opened";
    EXPECT_EQ(shown(), 3002u) << "redrawn";
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of the line and ignores the rest of the link.
    EXPECT_EQ(count().rfind("count 1 / 10    <a href='event:INTEGRATE'>", 0), 0u) << count();
    click(cells()[1]);
    EXPECT_EQ(testsupport::actionMenuLine(), "");
    EXPECT_EQ(shown(), 3001u);
    // A click elsewhere on the stage closes it too; a click on a cell does not.
    click(cells()[1]);
    EXPECT_EQ(testsupport::actionMenuLine(), "integrateIem_0,integrateIem_1,integrateIem_2");
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenuLine(), "");
}

TEST_F(SyntheticTabTest, TheSourceLineComesFromTheAchievementOfTheTarget) {
    // Both rows name target 5001, so the target alone can't decide. The second is taken because
    // its name holds f3001, the fragment's name from tables(). Its introduction follows the label,
    // and the bars in its detail are dropped: "a|b|c" becomes "abc".
    const std::string achievements = R"([
        {"task_id":1,"subclass_id":1,"name":"QA_other","target_id":5001,"introduction":"wrong","detail":"x"},
        {"task_id":2,"subclass_id":1,"name":"QA_f3001_T","target_id":5001,"introduction":" the story","detail":"a|b|c"}])";
    start({{3001}, {3002, STUFF}}, achievements);
    EXPECT_EQ(tab->sourceText->text(), u"[710123] the story");
    EXPECT_EQ(tab->sourceText->toolTip(), u"abc");
    // Its links lead where they name; other links do nothing.
    const auto& guide = game::module::task::TaskGuideManager::getInstance();
    // The part after "showLinkGuide" is the key of the guide, here STORY_1. The second link lacks
    // that prefix and must leave the key as it was.
    tab->sourceText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"showLinkGuideSTORY_1"));
    tab->sourceText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"other"));
    ASSERT_TRUE(guide->currentDictKeySimpleVO());
    EXPECT_EQ(guide->currentDictKeySimpleVO()->key, u"STORY_1");
    // The stuff fragment has no row in the achievements, so the line has to be emptied and not
    // keep the text of 3001.
    kind(1);
    EXPECT_EQ(shown(), 3002u);
    EXPECT_EQ(tab->sourceText->htmlText(), u"") << "no achievement names it";
}

TEST_F(SyntheticTabTest, ABlessingTargetShowsItsGlowAndTheTabGoesCleanly) {
    start({{3001, BLESS, 4}});
    kind(3);
    EXPECT_EQ(shown(), 3001u);
    // The glow belongs to a blessing target and sits at child index 1 of the goods area, which
    // fixes what it is drawn over and under.
    ASSERT_TRUE(tab->picture().glow());
    EXPECT_TRUE(tab->picture().restartPending()) << "web build";
    EXPECT_EQ(tab->goods->getChildIndex(tab->picture().glow()), 1);
    // Hidden: no listener, no binding; the next inventory does not reach it.
    tab->hide();
    advance(400);
    EXPECT_TRUE(cells().empty());
    answer({{3001, BLESS, 4}});
    EXPECT_TRUE(cells().empty());
    // Shown again, then destroyed while bound with a restart pending.
    tab->show();
    advance(400);
    answer({{3001, BLESS, 4}});
    EXPECT_TRUE(tab->picture().restartPending());
    // A weak reference doesn't keep the tab alive. Once it is off the stage and the fixture's own
    // reference is cleared, lock() succeeds only if a listener, binding or pending restart still
    // holds it.
    const rt::Weak<SyntheticTab> gone = tab;
    stage()->removeChild(tab);
    tab = nullptr;
    EXPECT_FALSE(gone.lock()) << "nothing holds the tab";
    // A reply, a second of time and a stage click follow, one for each way by which the destroyed
    // tab could still be called.
    answer({{3001, BLESS, 4}});
    advance(1000);
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
}

}  // namespace

namespace {

// Here the window owns the tab and the fixture's own stays null, so drop() has nothing to do. The
// id must pass through the window to the tab before opening, and the button's position comes back
// through the window, null until a fragment is shown and again after closing.
TEST_F(SyntheticTabTest, TheItemWindowShowsTheTabAndHandsItTheItemId) {
    tables({{3001}, {3002, STUFF}});
    auto window = game::module::item::Item::instance();
    const auto& synthetic = window->syntheticTab();
    ASSERT_TRUE(synthetic);
    EXPECT_EQ(synthetic->name(), u"syntheticTab");
    window->initItemId(u"3002");
    EXPECT_EQ(synthetic->selectItemId, u"3002");
    // Named with its class because this fixture's own open(), which makes a tab, hides the base's.
    // The base call opens the integration feature before the window is asked for its tab.
    FeatureFixture::open({static_cast<int>(game::module::feature::FeatureName::ITEM_INTEGRATE)}, {});
    ui->openWindow(window, game::common::WindowName::ITEM_SYNTHETIC_TAB);
    advance(1000);
    EXPECT_EQ(synthetic->parent().get(), window->panels().get());
    EXPECT_TRUE(synthetic->isShow());
    EXPECT_EQ(sent, std::vector<std::string>{"getitems"});
    EXPECT_FALSE(window->getIntegrateBtnPoint()) << "nothing shown yet";
    game::commands::item::item::ItemReplies::keepInventory(reply({{3001}, {3002, STUFF}}));
    advance(10);
    ASSERT_TRUE(synthetic->selectItem());
    // The stuff fragment is not in the starting kind, so reaching it proves that the id also
    // switched the kind.
    EXPECT_EQ(synthetic->selectItem()->item_id, 3002u) << "opened on the given fragment";
    EXPECT_TRUE(window->getIntegrateBtnPoint());
    ui->closeWindow(window);
    advance(1000);
    EXPECT_FALSE(synthetic->isShow());
    EXPECT_EQ(synthetic->selectItemId, u"") << "hiding forgets it";
    EXPECT_FALSE(window->getIntegrateBtnPoint());
}

}  // namespace

namespace {

TEST_F(SyntheticTabTest, RollingOverAFragmentShowsItsTargetsTipMarkedAsAFragment) {
    setText("710089", "fragment");
    // The tip's layout, beside the pay panel's.
    Constants::UIC_GAME_UI()->appendChild(
        rt::XML::parse(rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() /
                                                                       "assets/xml/UIConfigs/GameUI.xml")))
            ->child(u"ItemTipPanel"));
    // The fragment has rarity 4 and its target Oak rarity 3, so the title's text and its colour
    // can be told apart by where they come from.
    start({{3001, STUFF, 4}});
    kind(1);
    ASSERT_EQ(cells().size(), 1u);
    using game::module::gameUI::ItemTipPanel;
    // Sent without bubbling, so the cell itself has to listen; a listener on a parent would not
    // hear it.
    cells()[0]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false));
    ASSERT_TRUE(ItemTipPanel::existing() && ItemTipPanel::existing()->visible());
    EXPECT_EQ(ItemTipPanel::existing()->titleText->text(), u"Oak(fragment)") << "the target's title";
    EXPECT_EQ(ItemTipPanel::existing()->titleText->textColor(),
              static_cast<std::uint32_t>(game::vo::item::ItemBasicVO::rareColor(4)))
        << "the fragment's rarity";
    cells()[0]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT, false));
    advance(1000);
    // Either being off the stage or being invisible counts as gone.
    EXPECT_FALSE(ItemTipPanel::existing()->stage() && ItemTipPanel::existing()->visible());
}

TEST_F(SyntheticTabTest, AStageClickClosesTheMenuOnlyWhileTheTabIsShownOnTheStage) {
    start({{3001}});
    const auto options = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    // A stage click with the fragment menu open: whether the click took the menu away.
    auto stageClickCloses = [&] {
        // Opens the menu directly and not by a click on a cell, so the check also works when the
        // tab is hidden and has no cells. If the stage click doesn't close it, the menu stays open
        // and the next call opens it afresh.
        options->initIntegrateOptionTipPanel2();
        EXPECT_FALSE(testsupport::actionMenu().empty());
        stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        return testsupport::actionMenu().empty();
    };
    EXPECT_TRUE(stageClickCloses()) << "shown";
    tab->hide();
    advance(400);
    EXPECT_FALSE(stageClickCloses()) << "hidden";
    // Put back on the stage and shown, the tab must listen again: hiding may not end its listening
    // for good.
    stage()->addChild(tab);
    tab->show();
    advance(400);
    EXPECT_TRUE(stageClickCloses()) << "shown again";
    // Taken off without hide(), so the tab was never told to stop; leaving the stage must be
    // enough to end its answer to stage clicks.
    stage()->removeChild(tab);
    EXPECT_FALSE(stageClickCloses()) << "off the stage";
}

}  // namespace
