// The church window's ship blessing slot tab on the bundled Church.xml and church library: the
// ship pages, the shown ship (kept selection or the page's first), the slot ring and its lock
// icons, the warehouse without the fragment item, padded and sorted by rarity, and the integrate
// and integrate-all dialogs with what their answers send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/church/ComposeBlessEvent.h"
#include "game/events/church/IntegrateAllPreviewEvent.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/church/IntegratePreviewEvent.h"
#include "game/events/church/OneKeyComposeBlessEvent.h"
#include "game/events/church/PutOnBlessEvent.h"
#include "game/events/church/TakeOffBlessEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/display/GameTextField.h"
#include "game/events/church/BuyBlessWearHouseEvent.h"
#include "game/events/church/PurchaseBlessingLatticeEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/church/AddtionTab.h"
#include "game/module/church/Church.h"
#include "game/module/church/ItemBless.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/tween/TweenMax.h"
#include "rt/Sprite.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::church::AddtionTab;
using game::module::church::Church;
using game::module::church::ItemBless;
using game::utils::HashMap;
using game::vo::church::BlessManageVO;
using game::vo::church::BlessVO;
using game::vo::shipyard::ShipSimpleVO;

// Drives the real tab through the shared singletons: a test changes `model` or `main`, clicks or
// dispatches on the tab, then reads what the tab shows. The church events the tab sends out end up
// as short strings in `sent`, in the order of sending, so that an expectation can list whole
// requests such as "put on s1 a 1".
class AddtionTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        defineContentLibrary("assets/swf/ShipyardView.swf", "ShipyardView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        // Short templates keep the expected messages easy to build by hand: with a gain of 130 the
        // text 200379 gives "gains " followed by the coloured number.
        setText("200371", " eats {0}");
        setText("200379", "gains {0}");
        setText("200389", " to level {0}");
        setText("200353", "All into {0}?");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // Kind 1 is the fragment item; 2, 5 and 10 are rarities of their own number.
        auto res = testsupport::JsonResource::install();
        // Item id and rarity differ for White (id 3, rarity 1), so that sorting by id and sorting
        // by rarity give different results. Green alone carries base_experience; the integrate
        // dialog test counts on its 100.
        res->json[u"ItemStaticData"] = testsupport::json(
            R"({"blessings":[{"item_id":1,"type":1,"rare":1,"name":"f","title":"Fragment"},
                {"item_id":2,"type":0,"rare":2,"name":"g","title":"Green","base_experience":100},
                {"item_id":3,"type":0,"rare":1,"name":"w","title":"White"},
                {"item_id":5,"type":0,"rare":5,"name":"r","title":"Red"},
                {"item_id":10,"type":0,"rare":10,"name":"c","title":"Crown"}]})");
        res->json[u"ShipsStaticData"] = testsupport::json("[]");
        // Both tables have to be in place before the static data is initialised, because the
        // blessings built later take their title, rarity and type from it.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        open({game::module::feature::FeatureName::CHURCH_BLESS, game::module::feature::FeatureName::CHURCH_PUT_ON}, {});
        // Fetched once here and held for the test. These are the same objects the tab works with,
        // so a change made through them reaches the window.
        model = game::model::ChurchModelLocator::getInstance()->bless;
        main = game::model::MainModelLocator::getInstance()->main;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // Listeners are registered under the owner `this` and the key "sent"; TearDown needs the
        // same pair to take them off again. `describe` is captured by copy because it has to
        // outlive this call.
        const auto record = [this, channel](const char16_t* id, auto describe) {
            channel->addEventListener(id, this, u"sent", [this, describe](rt::Event& e) {
                sent.push_back(describe(e));
                // Ends the event here, so that listeners behind this one don't act on the request
                // as well and the test alone decides what the answer is.
                e.stopImmediatePropagation();
            });
        };
        namespace ce = game::events::church;
        record(ce::ItemBlessEvent::EVENT_ID, [](rt::Event&) { return std::string("warehouse"); });
        record(ce::IntegrateAllPreviewEvent::EVENT_ID, [](rt::Event&) { return std::string("preview all"); });
        record(ce::OneKeyComposeBlessEvent::EVENT_ID, [](rt::Event&) { return std::string("integrate all"); });
        record(ce::BuyBlessWearHouseEvent::EVENT_ID, [](rt::Event&) { return std::string("buy page"); });
        record(ce::PurchaseBlessingLatticeEvent::EVENT_ID, [](rt::Event& e) {
            return "buy slot " + static_cast<ce::PurchaseBlessingLatticeEvent&>(e).role_ship_id.toUtf8();
        });
        // The lattice in this event is the slot index counted from zero, whereas a worn blessing's
        // own lattice counts from one. A drop on the second slot is recorded with 1, while a
        // blessing worn there has lattice 2.
        record(ce::PutOnBlessEvent::EVENT_ID, [](rt::Event& e) {
            auto& c = static_cast<ce::PutOnBlessEvent&>(e);
            return "put on " + c.role_ship_id.toUtf8() + " " + c.role_item_id.toUtf8() + " " + std::to_string(c.lattice);
        });
        record(ce::TakeOffBlessEvent::EVENT_ID, [](rt::Event& e) {
            auto& c = static_cast<ce::TakeOffBlessEvent&>(e);
            return "take off " + c.role_ship_id.toUtf8() + " " + c.role_item_id.toUtf8();
        });
        // The order of the ids matters: the first is the blessing that was dropped on and eats,
        // the second the one that was dragged. The compose event below keeps the same order.
        record(ce::IntegratePreviewEvent::EVENT_ID, [](rt::Event& e) {
            auto& c = static_cast<ce::IntegratePreviewEvent&>(e);
            return "preview " + c.first_id.toUtf8() + " " + c.second_id.toUtf8();
        });
        record(ce::ComposeBlessEvent::EVENT_ID, [](rt::Event& e) {
            auto& c = static_cast<ce::ComposeBlessEvent&>(e);
            return "integrate " + c.role_item_id_1.toUtf8() + " " + c.role_item_id_2.toUtf8();
        });
    }
    void TearDown() override {
        namespace ce = game::events::church;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // Has to name the same ids as the record calls in SetUp. The channel is fetched from a
        // shared instance and the listeners capture `this`, so an id left out here would keep a
        // callback into a destroyed fixture.
        for (const char16_t* id : {ce::ItemBlessEvent::EVENT_ID, ce::IntegrateAllPreviewEvent::EVENT_ID,
                                   ce::OneKeyComposeBlessEvent::EVENT_ID, ce::ComposeBlessEvent::EVENT_ID,
                                   ce::PutOnBlessEvent::EVENT_ID, ce::TakeOffBlessEvent::EVENT_ID,
                                   ce::IntegratePreviewEvent::EVENT_ID, ce::BuyBlessWearHouseEvent::EVENT_ID,
                                   ce::PurchaseBlessingLatticeEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Opens the church window directly on this tab and lets a second pass before handing the tab
    // out. Opening already sends one "warehouse" request, so a test that compares `sent` has to
    // expect it or clear the list first.
    rt::Ref<AddtionTab> shown() {
        auto w = Church::instance();
        ui->openWindow(w, WindowName::CHURCH_ADDTION_TAB);
        advance(1000);
        return w->getAddtionTab();
    }
    // Goes through the same parsing as a server reply. `blessings` is JSON text put in as it
    // stands, so it has to be a complete array; the default lattice of 8 opens the whole ring.
    static rt::Ref<ShipSimpleVO> ship(const std::string& id, int lattice = 8, const std::string& blessings = "[]") {
        return ShipSimpleVO::getInstanceByObject(testsupport::json(R"({"role_ship_id":")" + id + R"(","blessing_lattice":)" +
                                                                   std::to_string(lattice) + R"(,"blessings":)" + blessings + "}"));
    }
    // Ids run from s1 to sn in the order they are added, and the paging test relies on that order:
    // with six ships to a page, page two begins with s7.
    static rt::Ref<HashMap> fleet(int n) {
        auto map = rt::make<HashMap>();
        for (int i = 1; i <= n; ++i) map->add(rt::Value(ship("s" + std::to_string(i))));
        return map;
    }
    // The warehouse reply: "id:kind" rows, padded to the pages.
    void warehouse(const std::vector<std::pair<std::string, int>>& rows, std::uint32_t pages = 1, int amount = 1) {
        // Replaces the warehouse content; `amount` goes on every row, not just on the fragment's.
        // A page is 12 cells, so 3 pages give 36 entries however few rows come in.
        std::string list;
        for (const auto& [id, kind] : rows)
            list += (list.empty() ? "" : ",") + std::string(R"({"role_item_id":")") + id + R"(","item_id":)" +
                    std::to_string(kind) + R"(,"level":1,"amount":)" + std::to_string(amount) + "}";
        // The page count is set before the fill so that the new rows are padded to the new size;
        // the flag is raised last, when the list is complete.
        model->blessWearHousePages(pages);
        model->fillWarehouse(testsupport::json("[" + list + "]"));
        model->bump(BlessManageVO::Flag::itemBlesses);
    }
    // Reads the tab's whole list, not just the page in view, and writes "_" for a placeholder.
    // With three pages it returns 36 entries.
    std::vector<std::string> shownBlessings(const rt::Ref<AddtionTab>& tab) const {
        std::vector<std::string> ids;
        for (const rt::Value& v : tab->blessData()->arr()->items()) {
            auto b = v.as<BlessVO>();
            ids.push_back(b->showFlag ? b->role_item_id.toUtf8() : "_");
        }
        return ids;
    }
    // Searches from the top of the layer downwards, so that with several alerts open the uppermost
    // one is returned; null means that no dialog is open.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Hands the close handler a made-up close event instead of clicking a button, so the result
    // doesn't depend on the dialog's layout. The alert is cleared afterwards because no real close
    // has taken place.
    static void answer(const rt::Ref<game::components::Alert>& a, bool ok) {
        game::events::core::CloseEvent e(u"close", rt::Value(ok ? game::components::Alert::OK() : game::components::Alert::CANCEL()));
        a->closeHandler(e);
        a->clear();
    }
    rt::Ref<BlessManageVO> model;
    rt::Ref<game::vo::main::MainVO> main;
    // Filled by the listeners from SetUp. Tests clear it right before the step they examine, since
    // earlier steps may have sent requests of their own.
    std::vector<std::string> sent;
};

// Rarities 1 and 11 stand for the values without a colour of their own: both come out white. The
// comparison is case-sensitive, so the capitals in #FFFFFF count.
TEST(AddtionTabColoursTest, RarityNamesTakeTheListColoursAndSixIsOrange) {
    struct Case {
        std::int32_t rare;
        const char* colour;
    } cases[] = {{6, "#ffa500"}, {5, "#f01f73"}, {10, "#d2ba6b"}, {1, "#FFFFFF"}, {11, "#FFFFFF"}};
    for (const Case& c : cases) EXPECT_EQ(AddtionTab::rareColor(c.rare).toUtf8(), c.colour) << c.rare;
}

TEST_F(AddtionTabTest, TheShipsArePagedBySixAndTheShownShipIsKeptOrThePagesFirst) {
    auto tab = shown();
    EXPECT_EQ(sent, (std::vector<std::string>{"warehouse"}));
    // The page count is rounded up: 13 ships at six a page need 3 pages, 12 fit exactly into 2,
    // and a single ship still takes 1.
    struct Case {
        int ships, pages;
    } cases[] = {{13, 3}, {12, 2}, {1, 1}};
    for (const Case& c : cases) {
        main->ships(fleet(c.ships));
        EXPECT_EQ(tab->shipPage()->pageNum(), c.pages) << c.ships;
    }
    // A selected ship that the new list lacks: the page's first ship is shown, the selection stays.
    auto stranger = ship("x9");
    // Selected before the new list arrives, so that the list's arrival is what makes the tab
    // choose between the selection and the page's first ship.
    main->selectShip(stranger);
    main->ships(fleet(7));
    ASSERT_TRUE(tab->shownShip());
    EXPECT_EQ(tab->shownShip()->role_ship_id, u"s1");
    // Compares the pointers: showing s1 must not write s1 back into the shared selection.
    EXPECT_EQ(main->selectShip().get(), stranger.get());
    // Flipping the pager selects the new page's first ship.
    tab->shipPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    // Unlike a new list, a flip does change the shared selection. Of seven ships page two holds
    // just s7, which is therefore both its first ship and the list's child 0 below.
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id, u"s7");
    EXPECT_EQ(tab->shownShip()->role_ship_id, u"s7");
    auto cell = rt::as<game::module::shipyard::ShipItem>(tab->shipList()->getChildAt(0));
    ASSERT_TRUE(cell && cell->bg2);
    EXPECT_TRUE(cell->bg2->visible());
}

TEST_F(AddtionTabTest, TheSlotRingShowsTheOpenSlotsAndTheWornBlessings) {
    auto tab = shown();
    main->ships(fleet(1));
    // A lock shows where the slot index is at or above the lattice count: with 3 the indexes 0 to
    // 2 are open and 3 to 7 locked. The counts 0 and 8 cover both ends of the ring.
    struct Case {
        int lattice;
        std::vector<bool> locked;
    } cases[] = {
        {3, {false, false, false, true, true, true, true, true}},
        {8, {false, false, false, false, false, false, false, false}},
        {0, {true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lattice);
        // A fresh object under the id s1 each time: the id is in the fleet, so this selection is
        // the one shown, and the ring has to follow the new object although the id stays the same.
        main->selectShip(ship("s1", c.lattice));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(tab->lockItems()[static_cast<std::size_t>(i)]->visible(), c.locked[i]) << i;
    }
    // Lattice 3 is slot index 2; lattice 0 is drawn on slot index 0.
    main->selectShip(ship("s1", 8, R"([{"role_item_id":"a","item_id":2,"lattice":3},{"role_item_id":"b","item_id":5,"lattice":0}])"));
    // The cells come in the order of the blessings array, so child 0 is "a" and child 1 is "b",
    // whatever slots they sit in.
    ASSERT_EQ(tab->equipList()->numChildren(), 2);
    for (auto [i, slot] : std::vector<std::pair<int, std::size_t>>{{0, 2}, {1, 0}}) {
        auto c = tab->equipList()->getChildAt(i);
        EXPECT_EQ(c->x(), AddtionTab::SLOT_POINTS[slot][0]) << i;
        EXPECT_EQ(c->y(), AddtionTab::SLOT_POINTS[slot][1]) << i;
    }
}

TEST_F(AddtionTabTest, TheWarehouseLeavesOutTheFragmentsAndSortsByRarityWithPlaceholdersLast) {
    auto tab = shown();
    // The 25 is given to all five rows, but the fragment count is taken from the row of kind 1
    // alone.
    warehouse({{"f", 1}, {"w", 3}, {"g", 2}, {"c", 10}, {"r", 5}}, 1, 25);
    EXPECT_EQ(model->haveFragments(), 25u);
    EXPECT_EQ(tab->fragments(), 25u);
    // The fragment still takes one of the page's 12 places before it is left out, which leaves 11
    // entries: four blessings and seven placeholders. "g" (rarity 2) comes before "w" (rarity 1)
    // although its item id is lower.
    EXPECT_EQ(shownBlessings(tab), (std::vector<std::string>{"c", "r", "g", "w", "_", "_", "_", "_", "_", "_", "_"}));
    warehouse({{"g", 2}});
    // A reply without a fragment row sets the count back to zero; the 25 from the reply before
    // must not linger.
    EXPECT_EQ(model->haveFragments(), 0u);

    std::vector<std::pair<std::string, int>> twenty;
    // Rarities 10 and 2 alternate, so the rows arrive unsorted, and 20 blessings spread over more
    // than one page of 12.
    for (int i = 0; i < 20; ++i) twenty.push_back({"b" + std::to_string(i), i % 2 ? 2 : 10});
    warehouse(twenty, 3);
    const auto ids = shownBlessings(tab);
    // Three pages of 12 give 36 entries; less the 20 blessings, 16 placeholders remain, and the
    // first of them stands at index 20.
    ASSERT_EQ(ids.size(), 36u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "_"), 16);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "_") - ids.begin(), 20);  // every placeholder after the blessings
    EXPECT_EQ(tab->blessPage()->pageNum(), 3);
    // A bought page pads the warehouse and redraws it.
    model->blessWearHousePages(4);
    // Four pages of 12. Setting the page count is enough here: neither a new fill nor a raised
    // flag comes in between.
    EXPECT_EQ(shownBlessings(tab).size(), 48u);
    EXPECT_EQ(tab->blessPage()->pageNum(), 4);
}

TEST_F(AddtionTabTest, TheIntegrateDialogShowsWhatTheEaterGainsAndSendsThePairOnOk) {
    using game::vo::item::ItemBasicVO;
    auto tab = shown();
    warehouse({{"p", 5}, {"e", 2}});
    main->ships(fleet(1));
    // The eater may be worn as well as stored, so the ship wears one at level 3 while "p" lies in
    // the warehouse at level 1. The dialog has to find the old level in either place.
    main->selectShip(ship("s1", 8, R"([{"role_item_id":"worn","item_id":5,"lattice":1,"level":3}])"));
    // Set by hand in place of a drag: the first id is the eater, the second the one that gets
    // eaten. The dialog's OK sends exactly this pair, whatever ids the previews carry.
    tab->composeId1 = u"p";
    tab->composeId2 = u"e";
    // Plays the server's answer: the first preview is the eater after the meal, the second the
    // blessing it eats. Both have to be set before the flag is raised, because the flag is what
    // opens the dialog.
    const auto preview = [&](const char* eater, int level) {
        model->integratePreview = BlessVO::getInstanceByObject(testsupport::json(
            std::string(R"({"role_item_id":")") + eater + R"(","item_id":5,"level":)" + std::to_string(level) + "}"));
        model->integratePreview2 =
            BlessVO::getInstanceByObject(testsupport::json(R"({"role_item_id":"e","item_id":2,"experience":30})"));
        advance(1);
        model->bump(BlessManageVO::Flag::integratePreview);
    };
    // The gain is the eaten blessing's base experience plus what it has gathered: 100 for Green
    // and 30 from the preview make 130.
    const std::string base = "<font color='#f01f73'>Red</font> eats <font color='#36c411'>Green</font></font>\ngains " +
                             ItemBasicVO::getColor(u"130", u"0b7200").toUtf8();
    // The level line is added only when the preview's level is above the one held now: 1 to 4 and
    // 3 to 4 show it, 3 to 3 leaves the message at its base.
    struct Case {
        const char* name;
        const char* eater;
        int level;
        std::string message;
    } cases[] = {
        {"the warehouse eater at level 1 reaches 4", "p", 4, base + " to level " + ItemBasicVO::getColor(u"4", u"0b7200").toUtf8()},
        {"the worn eater at level 3 reaches 4", "worn", 4, base + " to level " + ItemBasicVO::getColor(u"4", u"0b7200").toUtf8()},
        {"the worn eater stays at level 3", "worn", 3, base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview(c.eater, c.level);
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->message().toUtf8(), c.message);
        EXPECT_EQ(a->styleName(), u"alert3");
        // Both previews are used up once the dialog is built. That is why the raised flag at the
        // end of this test opens nothing.
        EXPECT_FALSE(model->integratePreview);
        EXPECT_FALSE(model->integratePreview2);
        sent.clear();
        // Cancel must send nothing; OK is tried once after the loop.
        answer(a, false);
        EXPECT_TRUE(sent.empty());
    }
    preview("p", 2);
    sent.clear();
    answer(alert(), true);
    EXPECT_EQ(sent, (std::vector<std::string>{"integrate p e"}));  // the one dropped on, the one dragged
    // A flag change without previews asks nothing.
    advance(1000);
    model->bump(BlessManageVO::Flag::integratePreview);
    EXPECT_FALSE(alert());
}

TEST_F(AddtionTabTest, IntegratingAllAsksForThePreviewOnlyWithBlessingsAndConfirmsOnPageOne) {
    auto tab = shown();
    sent.clear();
    input().clickOn(*tab->composeBtn);
    EXPECT_TRUE(sent.empty());  // an empty page
    std::vector<std::pair<std::string, int>> many;
    // Fourteen blessings on two pages leave two on page two, next to ten placeholders, so a partly
    // filled page still counts as one with blessings.
    for (int i = 0; i < 14; ++i) many.push_back({"b" + std::to_string(i), 2});
    warehouse(many, 2);
    tab->blessPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    input().clickOn(*tab->composeBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"preview all"}));
    // Kind 10 is Crown, whose rarity 10 gives the colour #d2ba6b expected in the question.
    model->integrateAllPreview = BlessVO::getInstanceByObject(testsupport::json(R"({"role_item_id":"b1","item_id":10})"));
    model->bump(BlessManageVO::Flag::integrateAllPreview);
    auto a = alert();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->message().toUtf8(), "All into <font color='#d2ba6b'>Crown</font>?");
    sent.clear();
    answer(a, true);
    EXPECT_EQ(sent, (std::vector<std::string>{"integrate all"}));
    // The tab was flipped to page two before the click; confirming takes it back to the first
    // page.
    EXPECT_EQ(tab->blessPage()->currentPage(), 1);
}

TEST_F(AddtionTabTest, ASlotAndAWarehousePageAreBoughtThroughThePayPanel) {
    setText("200374", "Open a slot?");
    setText("200359", "Buy a page?");
    auto tab = shown();
    main->ships(fleet(1));
    auto s1 = ship("s1", 3);
    // The slot price is read from the ship and the page price from the model. The price is set
    // before the ship is selected, so that the tab shows a ship that already has it.
    s1->lattice_golds = 40;
    main->selectShip(s1);
    model->buyBlessWearHousePageGold = 70;
    struct Case {
        const char* name;
        std::function<void()> click;
        const char* info;
        const char* price;
        std::string sent;
    };
    // With three slots open, the lock at index 3 belongs to the first closed slot. The clicks are
    // wrapped in functions because they have to run anew for both answers.
    const std::vector<Case> cases = {
        {"the first closed slot", [&] { input().clickOn(*tab->lockItems()[3]); }, "Open a slot?", "40", "buy slot s1"},
        {"a warehouse page", [&] { input().clickOn(*tab->buyWearHouseBtn); }, "Buy a page?", "70", "buy page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel comes first: it must send nothing and must leave the panel usable, since the same
        // click opens it again for the OK round.
        for (bool ok : {false, true}) {
            sent.clear();
            c.click();
            advance(1000);
            auto pay = game::module::PayPanel::existing();
            ASSERT_TRUE(pay && pay->isShow());
            EXPECT_EQ(pay->infoText->htmlText().toUtf8(), c.info);
            EXPECT_EQ(pay->goldText1->text().toUtf8(), c.price);
            input().clickOn(ok ? *pay->okBtn : *pay->cancelBtn);
            advance(1000);
            EXPECT_EQ(sent, ok ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        }
    }
    // Pages are bought only while the server allows it.
    model->isAllowBuyWearHouse(false);
    EXPECT_FALSE(tab->buyWearHouseBtn->visible());
    model->isAllowBuyWearHouse(true);
    EXPECT_TRUE(tab->buyWearHouseBtn->visible());
}

TEST_F(AddtionTabTest, BadRowsAndShipsWithoutBlessingsDrawWithTheirDefaults) {
    auto tab = shown();
    model->blessWearHousePages(1);
    // Covers a row without an id, three entries that aren't objects, and a row with an unknown
    // item and a lattice that isn't a number. The list must still come out at one full page of 12.
    model->fillWarehouse(testsupport::json(R"([{"item_id":5},7,"x",null,{"role_item_id":"a","item_id":12345,"lattice":"nine"}])"));
    model->bump(BlessManageVO::Flag::itemBlesses);
    ASSERT_TRUE(tab->blessData());
    EXPECT_EQ(tab->blessData()->length(), 12);
    main->ships(fleet(1));
    // A ship without lattice and blessings counts as having no open slot: nothing is worn and all
    // locks show.
    main->selectShip(ShipSimpleVO::getInstanceByObject(testsupport::json(R"({"role_ship_id":"s1"})")));
    EXPECT_EQ(tab->equipList()->numChildren(), 0);
    for (const auto& icon : tab->lockItems()) EXPECT_TRUE(icon->visible());
    // A lattice count of 99 goes past the eight slots, one blessing names slot 40 and the other
    // names none. Both blessings are still drawn, and must not index outside the slot table.
    main->selectShip(ShipSimpleVO::getInstanceByObject(
        testsupport::json(R"({"role_ship_id":"s1","blessing_lattice":99,"blessings":[{"lattice":40},{"item_id":2}]})")));
    EXPECT_EQ(tab->equipList()->numChildren(), 2);
    for (std::int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(tab->equipList()->getChildAt(i)->x(), AddtionTab::SLOT_POINTS[0][0]) << i;  // no slot of its own: the first
    }
}

// The drag table: a cell pressed at its centre, moved to a point of the tab (given relative to
// the warehouse list at bx, by or to a slot's box), held 400 ms and released.
class AddtionTabDragTest : public AddtionTabTest {
public:
    // The base SetUp has to run first, as it fetches `main` and `model`. Afterwards slots 0 to 2
    // are open, "w1" sits in slot 0, and the warehouse shows "a" (rarity 5) before "b" (rarity 2).
    void SetUp() override {
        AddtionTabTest::SetUp();
        tab = shown();
        main->ships(fleet(1));
        showShip(3);
        warehouse({{"a", 5}, {"b", 2}});
    }
    // Changes just the number of open slots: "w1" stays on lattice 1, which is slot index 0.
    void showShip(int lattice) {
        main->selectShip(ship("s1", lattice, R"([{"role_item_id":"w1","item_id":2,"lattice":1,"role_ship_id":"s1"}])"));
    }
    // Looks in the warehouse first, then among the worn ones, and returns null when no cell shows
    // the id. A hidden cell is still found, which the tests need to check its visibility.
    rt::Ref<ItemBless> cellOf(const std::string& id) const {
        for (const auto& list : {tab->blessList(), tab->equipList()})
            for (std::int32_t i = 0; i < list->numChildren(); ++i)
                if (auto c = rt::as<ItemBless>(list->getChildAt(i)); c && c->vo() && c->vo()->role_item_id.toUtf8() == id) return c;
        return nullptr;
    }
    // In the tab's coordinates, with dx and dy counted from the slot's top left corner. It has to
    // be public: the drop table's lambdas call it through a reference to this class, and protected
    // access from the derived test class would not allow that.
    rt::Point slotPoint(int index, double dx = 25, double dy = 25) const {
        const auto& p = AddtionTab::SLOT_POINTS[static_cast<std::size_t>(index)];
        return rt::Point(tab->equipList()->x() + p[0] + dx, tab->equipList()->y() + p[1] + dy);
    }
    // Also in the tab's coordinates. A negative dy lies above the list, which the drop table uses
    // to be outside the cells but still right of the list's left edge.
    rt::Point warehousePoint(double dx, double dy) const {
        return rt::Point(tab->blessList()->x() + dx, tab->blessList()->y() + dy);
    }
    // A failed assertion here ends just this helper, not the test: `drag` would go on to move and
    // release without a cell held.
    void press(const std::string& id) {
        auto c = cellOf(id);
        ASSERT_TRUE(c) << id;
        const rt::Point from = c->localToGlobal(rt::Point(25, 25));
        input().press(from.x, from.y);
    }
    // `to` is in the tab's coordinates and is converted to the stage for the input. The time
    // passes between move and release, so `ms` decides between a tap (200) and a drag (400).
    void drag(const std::string& id, const rt::Point& to, double ms = 400) {
        press(id);
        const rt::Point at = tab->localToGlobal(to);
        input().move(at.x, at.y);
        advance(ms);
        input().release(at.x, at.y);
    }
    rt::Ref<AddtionTab> tab;
};

TEST_F(AddtionTabDragTest, AReleaseDecidesByWhereTheBlessingComesFromAndWhereItIsDropped) {
    struct Case {
        const char* name;
        std::string id;
        int lattice;
        // Worked out when the case runs, after the ship and the warehouse have been set up again,
        // and not while the table is built.
        std::function<rt::Point(AddtionTabDragTest&)> to;
        std::vector<std::string> sent;
        // Tells which request the release led to: 1 preview with a worn blessing, 2 put on from
        // the warehouse, 3 preview within the warehouse, 4 take off, 6 move to another slot, and 0
        // for no request.
        std::uint32_t flag;
        bool hidden;  // the pressed cell stays hidden for the result
    };
    // A slot's box includes offset 60 and ends before 61. In the warehouse "a" sorts first, so the
    // point (0, 5) hits "a", and dragging "b" there gives "preview a b". For a worn blessing x
    // decides: at bx it still counts as on the ring, at bx + 5 it is taken off.
    const std::vector<Case> cases = {
        {"warehouse onto an empty open slot", "a", 3, [](auto& t) { return t.slotPoint(1); }, {"put on s1 a 1"}, 2, true},
        {"warehouse onto the last open slot", "a", 3, [](auto& t) { return t.slotPoint(2); }, {"put on s1 a 2"}, 2, true},
        {"warehouse onto a closed slot", "a", 2, [](auto& t) { return t.slotPoint(2); }, {}, 0, false},
        {"warehouse onto a worn blessing", "a", 3, [](auto& t) { return t.slotPoint(0); }, {"preview w1 a"}, 1, false},
        {"warehouse onto the slot box's far edge", "a", 3, [](auto& t) { return t.slotPoint(1, 60, 60); }, {"put on s1 a 1"}, 2, true},
        {"warehouse just past the slot box", "a", 3, [](auto& t) { return t.slotPoint(1, 61, 25); }, {}, 0, false},
        {"warehouse at bx onto another warehouse blessing", "b", 3, [](auto& t) { return t.warehousePoint(0, 5); },
         {"preview a b"}, 3, false},
        {"warehouse at bx + 5, by - 5", "a", 3, [](auto& t) { return t.warehousePoint(5, -5); }, {}, 0, false},
        {"slot at bx counts as the lattice side", "w1", 3, [](auto& t) { return t.warehousePoint(0, 5); }, {}, 0, false},
        {"slot at bx + 5, by - 5 is taken off", "w1", 3, [](auto& t) { return t.warehousePoint(5, -5); }, {"take off s1 w1"}, 4,
         true},
        {"slot onto an empty open slot", "w1", 3, [](auto& t) { return t.slotPoint(2); }, {"put on s1 w1 2"}, 6, true},
        {"slot onto its own slot", "w1", 3, [](auto& t) { return t.slotPoint(0); }, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ship and warehouse are rebuilt for each case, so that a cell hidden by the drag before
        // doesn't carry over into the next one.
        showShip(c.lattice);
        warehouse({{"a", 5}, {"b", 2}});
        sent.clear();
        drag(c.id, c.to(*this));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(tab->dragFlag, c.flag);
        auto cell = cellOf(c.id);
        ASSERT_TRUE(cell);
        // Put on and take off hide the cell until the answer comes. A preview leaves it visible,
        // since the dialog still has to be confirmed.
        EXPECT_EQ(!cell->visible(), c.hidden);
        EXPECT_FALSE(tab->dragItemBless()->visible());
        tab->sameBlessIsRequestPutOn();  // whatever was sent is refused: the cell shows again
        EXPECT_TRUE(cell->visible());
    }
}

TEST_F(AddtionTabDragTest, ATapSelectsTheBlessingAndALongerPressNever) {
    // Emptied first, so that a selection found after the long press could only come from that
    // press.
    main->selectBless(nullptr);
    // Both presses are released on the cell they started from; just the time differs. 400 ms is
    // too long for a tap, 200 ms is short enough.
    drag("a", warehousePoint(25, 25), 400);
    EXPECT_FALSE(main->selectBless());
    drag("a", warehousePoint(25, 25), 200);
    auto selected = rt::as<BlessVO>(main->selectBless());
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->role_item_id, u"a");
    // No put on, preview or take off may result from a tap; the request from opening the tab is
    // the one entry allowed.
    EXPECT_TRUE(sent.empty() || sent == std::vector<std::string>{"warehouse"});

    // A second tap on the same blessing opens its option menu; a tap on another one closes it.
    drag("a", warehousePoint(25, 25), 200);
    EXPECT_EQ(testsupport::actionMenuLine(), "setDisplayBless_0,setDisplayBless_1");
    drag("b", warehousePoint(25, 25), 200);
    EXPECT_EQ(testsupport::actionMenuLine(), "");
}

TEST_F(AddtionTabDragTest, TheSlotUnderTheDraggedBlessingGlows) {
    // Pressed and moved by hand instead of with `drag`, because the lit slot has to be checked
    // while the blessing is still held.
    press("a");
    const rt::Point over = tab->localToGlobal(slotPoint(4));
    input().move(over.x, over.y);
    ASSERT_TRUE(tab->litSlot());
    // The names count from one, so slot index 4 is blessGrid_5. With three slots open this one is
    // closed: the glow follows the pointer and doesn't promise that a drop will work.
    EXPECT_EQ(tab->litSlot()->name(), u"blessGrid_5");
    EXPECT_TRUE(tab->dragItemBless()->visible());
    const rt::Point away = tab->localToGlobal(warehousePoint(100, 100));
    input().move(away.x, away.y);
    input().release(away.x, away.y);
    EXPECT_EQ(tab->litSlot()->name(), u"blessGrid_5");  // switched off, not forgotten
}

TEST_F(AddtionTabDragTest, ARefusedPutOnFlashesTheWornBlessingOfTheSameType) {
    // "a" is of kind 5 and "w1" of kind 2, but both have type 0 in the static data. It is the type
    // that makes them clash, not the item.
    drag("a", slotPoint(1));
    ASSERT_EQ(sent.back(), "put on s1 a 1");
    auto worn = cellOf("w1");
    ASSERT_TRUE(worn);
    // Checked before the refusal, so that the tween found afterwards must come from it and not
    // from the drag.
    EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(worn).empty());
    tab->sameBlessIsRequestPutOn();
    EXPECT_TRUE(cellOf("a")->visible());
    EXPECT_FALSE(rt::tween::TweenMax::getTweensOf(worn).empty());
    // A successful put-on takes the blessing out of the shown warehouse.
    drag("a", slotPoint(1));
    // The drag is repeated because the refusal has ended the first request. Success removes the
    // blessing by its id and has to leave "b" where it is.
    tab->putOnSuccessResult(u"a");
    EXPECT_FALSE(cellOf("a"));
    EXPECT_TRUE(cellOf("b"));
}

TEST_F(AddtionTabDragTest, DestroyingTheWindowMidDragLeavesNothingListening) {
    press("a");
    // Held weakly so that the test can tell whether the tab is really gone without keeping it
    // alive itself.
    rt::Weak<AddtionTab> gone(tab);
    ui->closeAllWindow();
    advance(1000);
    // The fixture's own reference and the Church singleton both have to go before the check, or
    // the tab would live on through them. A listener left over from the press that still owned the
    // tab would show up here too.
    tab = nullptr;
    rt::Singletons::drop<Church>();
    EXPECT_FALSE(gone.lock());
    // The press was never released, so these two would reach any drag listener left behind on the
    // input; the test passes if nothing reacts.
    input().move(10, 10);
    input().release(10, 10);
}

}  // namespace
