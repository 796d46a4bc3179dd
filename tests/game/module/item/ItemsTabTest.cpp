// The inventory tab: the five categories built from the kept inventory reply, sorted and paged
// (the page count raised to a used-up last page, the page kept over a hide), the sale's last
// entry, the option menu of a second pick and its closing, and a reply without a category's
// list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "../feature/FeatureFixture.h"
#include "game/module/feature/FeatureName.h"
#include "com/norrik/utils/MyRandom.h"
#include "game/components/GameLoader.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/MovieClip.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/commands/item/item/ItemReplies.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/module/PayPanel.h"
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "rt/InputDriver.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemRaido.h"
#include "game/module/item/ItemsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/components/Alert.h"
#include "game/vo/main/RoleVO.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::item::ItemList;
using game::module::item::ItemRaido;
using game::module::item::ItemsTab;
using game::vo::item::ItemBasicVO;
namespace ev = game::events::item::item;

// Feeds an ItemsTab inventory replies written as JSON and checks its grid, pager, detail panel,
// buttons and menus. answer() passes a reply to the code that keeps it, category() and flip()
// choose the part shown, and listed(), shown() and goods() read the result back as strings.
// Listeners catch the requests under test, note them and stop the event. The kept reply, the
// chosen filter and the conversion flag are static, so SetUp resets them. It also loads the static
// data before making the tab, since the replies name items mostly by id.
class ItemsTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        auto res = testsupport::JsonResource::install();
        // Each fragment's synthetic_id points into another list, which gives the combining test
        // its product kinds: 3001 makes equipment 5001, 3007 blessing 6007, 3009 spirit 9001 and
        // 3010 stuff 7001. Changing a rarity, level or place here changes expected orders, colours
        // and texts further down.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments":[{"item_id":5001,"name":"e","title":"Cannon","rare":1,"place":"WEAPON"},
            {"item_id":5002,"name":"e2","title":"Mortar","rare":5,"place":"ARMOR"},
            {"item_id":5003,"name":"e3","title":"Flag","rare":2,"place":"FLAG"}],
            "chests":[{"item_id":1002,"name":"c","title":"Iron chest","rare":1},
            {"item_id":1003,"name":"c3","title":"Captain's chest","rare":2,"require_level":15}],
            "blessings":[{"item_id":6004,"name":"b4","title":"Guard","rare":4,"type":0},
                         {"item_id":6007,"name":"b7","title":"Odd guard","rare":7,"type":0}],
            "props":[],
            "fragments":[{"item_id":3001,"name":"f1","title":"Cannon piece","rare":2,"fragments":10,"synthetic_id":5001},
                         {"item_id":3007,"name":"f7","title":"Guard piece","rare":2,"fragments":10,"synthetic_id":6007},
                         {"item_id":3009,"name":"f9","title":"Gull piece","rare":2,"fragments":10,"synthetic_id":9001},
                         {"item_id":3010,"name":"f10","title":"Oak piece","rare":2,"fragments":10,"synthetic_id":7001}],
            "maps":[], "stuffs":[{"item_id":7001,"name":"s","title":"Oak","rare":3,"design_set":"DECK"}],
            "designs":[{"item_id":8001,"name":"d","title":"Brig plans","rare":2,"sails":0,"deck":5,"cannon":0,"space":0}],
            "spirits":[{"item_id":9001,"name":"sp","title":"Gull","rare":2}], "books":[], "potentials":[], "exps":[]})");
        // Runs after the JSON is in place, because it is what takes the resource into the static
        // data.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        ItemsTab::itemData = nullptr;
        ItemsTab::selectRadio() = nullptr;
        game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION = false;
        cheat()->selectItem(rt::null);
        // Has to be registered before the tab is made and shown, as showing it already sends the
        // first request. The first test relies on that and expects asked to be 1.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->addEventListener(ev::GetItemListEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                ++asked;
                // Keeps the request from the listeners that come after this one, so the inventory
                // changes only when a test calls answer().
                e.stopImmediatePropagation();
            });
        tab = rt::make<ItemsTab>();
        ui->windowLayer->addChild(tab);  // a window's tab, below the menus and panels it opens
        tab->show();
        advance(400);
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->removeEventListener(ev::GetItemListEvent::EVENT_ID, this, u"sent");
        // The tab is hidden while it is still in its layer and the clock runs on, so the hiding
        // can finish before the tab is taken out and released.
        tab->hide();
        advance(400);
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        ItemsTab::itemData = nullptr;
        cheat()->selectItem(rt::null);
        // The combining test raises this level in the shared model; left as it is, it would reach
        // the tests that follow.
        game::model::ItemModelLocator::getInstance()->integrate_vip = 0;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::item::ItemListVO>& cheat() {
        return game::model::ItemModelLocator::getInstance()->cheatItemsList;
    }
    // n equipments "e0".. (rarity and ship sort as given, else 1 and 0), n chests "c0"..
    static std::string equipments(int n, const std::string& extra = "") {
        std::string out;
        // Levels repeat as 0, 1, 2, so three equipments are e0 at level 0, e1 at 1 and e2 at 2,
        // and a sort by level turns their order round.
        for (int i = 0; i < n; ++i)
            out += (out.empty() ? "" : ",") + std::string(R"({"item_id":5001,"role_item_id":"e)") + std::to_string(i) +
                   R"(","level":)" + std::to_string(i % 3) + "}";
        // The extra text is one or more finished JSON objects; the comma goes in front only when
        // generated entries precede it, so n may be 0.
        if (!extra.empty()) out += (out.empty() ? "" : ",") + extra;
        return "[" + out + "]";
    }
    static std::string chests(int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (out.empty() ? "" : ",") + std::string(R"({"item_id":1002,"amount":1,"role_item_id":"c)") +
                   std::to_string(i) + R"("})";
        return "[" + out + "]";
    }
    void answer(const std::string& reply) {
        // Goes in where a parsed server reply would be kept, so the tab is told of it by the
        // program's own path. The short advance lets the redraw run before the caller looks.
        game::commands::item::item::ItemReplies::keepInventory(testsupport::json(reply).as<rt::DynObject>());
        advance(10);
    }
    void category(int code) {
        auto cell = tab->itemRadioList()->getChildAt(code);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(cell);
        // The code is the filter's index in the radio list. In the replies used here 0 shows the
        // chests, 1 the equipments, 2 the fragments, and 3 the designs or stuffs.
        tab->itemRadioList()->setSelectedIndex(code);
        advance(10);
    }
    void flip(int page) {
        // Sends the pager's own event instead of clicking an arrow. Pages count from 1.
        tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, page));
        advance(10);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        // Cells without an item add nothing, so the size of the result is the number of items
        // shown and not the number of cells in the grid.
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i)))
                if (auto item = c->data().as<ItemBasicVO>()) out.push_back(item->role_item_id.toUtf8());
        return out;
    }
    rt::Ref<ItemList> cell(int i) const { return rt::as<ItemList>(tab->list()->getChildAt(i)); }
    // The pictures in goods, bottom to top, by name ("goodsIcon" for a picture, the class of
    // anything else).
    std::vector<std::string> goods() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->goods->numChildren(); ++i) {
            const auto child = tab->goods->getChildAt(i);
            // Loaders and text fields are told apart by the name given to them; a glow or backdrop
            // is known by its class, which keeps the expected lists readable.
            out.push_back(rt::as<game::components::GameLoader>(child) || rt::as<game::display::GameTextField>(child)
                              ? child->name().toUtf8()
                              : rt::getQualifiedClassName(rt::Value(child)).toUtf8());
        }
        return out;
    }
    static std::string tipOf(const rt::Ref<rt::DisplayObject>& d) {
        return game::utils::ToolTipUtil::getInstance(d)->toolTip().toUtf8();
    }
    std::string shown() const {
        auto item = tab->selectItem().as<ItemBasicVO>();
        return item ? item->role_item_id.toUtf8() : "none";
    }
    rt::Ref<ItemsTab> tab;
    int asked = 0;
};

TEST_F(ItemsTabTest, TheEquipmentPagesOfTwelve) {
    EXPECT_EQ(asked, 1) << "the start asks for the inventory";
    // A page holds twelve: 13 items need two pages and fill the first with 12, 12 items need just
    // one, and an empty list still counts as one page and not as zero.
    struct Case {
        int n;
        int pages;
        std::size_t cells;
    } cases[] = {{13, 2, 12}, {12, 1, 12}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        answer(R"({"chests":[],"equipments":)" + equipments(c.n) + "}");
        category(1);
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_EQ(tab->page()->currentPage(), 1);
        EXPECT_EQ(listed().size(), c.cells);
        // With no items there is no picked piece, so the button is left unchecked in that case.
        if (c.cells > 0) { EXPECT_TRUE(tab->sellBtn->visible()) << "the picked equipment can be sold"; }
        EXPECT_FALSE(tab->checkBox->visible());
    }
}

TEST_F(ItemsTabTest, AUsedUpLastPageRaisesThePageCountAndAHideKeepsThePage) {
    answer(R"({"chests":)" + chests(30) + "}");
    EXPECT_EQ(tab->page()->pageNum(), 3);
    // Thirty chests fill pages of 12, 12 and 6, so page 3 shows the last six.
    flip(3);
    EXPECT_EQ(listed().size(), 6u);
    // The last page's chests are used up: the count is raised to the page, the grid shows the
    // last page that has entries.
    answer(R"({"chests":)" + chests(20) + "}");
    EXPECT_EQ(tab->page()->currentPage(), 3);
    EXPECT_EQ(tab->page()->pageNum(), 3);
    // Twenty chests need only two pages, of 12 and 8. The pager stays at 3 of 3 while the grid
    // falls back to entries 13 to 20, which are eight.
    EXPECT_EQ(listed().size(), 8u);
    flip(2);
    EXPECT_EQ(tab->page()->currentPage(), 2);

    // Hidden on the equipment, shown again: the chests, on the kept page.
    answer(R"({"chests":)" + chests(30) + R"(,"equipments":)" + equipments(3) + "}");
    category(1);
    tab->hide();
    advance(400);
    // Hiding puts the filter back to code 0, the chests, although the equipments were chosen.
    EXPECT_EQ(rt::toString(ItemsTab::selectRadio()->data), u"0");
    tab->show();
    advance(400);
    // One request came from the show in SetUp and one from the show just above; hiding and
    // switching the category send none.
    EXPECT_EQ(asked, 2);
    answer(R"({"chests":)" + chests(30) + "}");
    EXPECT_EQ(tab->page()->currentPage(), 1) << "the category switch went to page 1";
    flip(2);
    tab->hide();
    advance(400);
    tab->show();
    advance(400);
    // Same category before and after the hide this time, so nothing has sent the pager back to
    // page 1 when the reply lands.
    answer(R"({"chests":)" + chests(30) + "}");
    EXPECT_EQ(tab->page()->currentPage(), 2);
    // Ids start at c0 and page 2 skips one page of twelve, so its first chest is c12.
    EXPECT_EQ(listed().front(), "c12") << "the second page";
    EXPECT_TRUE(tab->checkBox->visible());
    EXPECT_TRUE(tab->openChestBtn->visible());
}

TEST_F(ItemsTabTest, TheSaleShowsTheLastEntryOnceAndTheEquipmentSortsByShipThenRarity) {
    // Makes four pieces: e0 at level 0 and e1 at level 1, both of rarity 1, then one of rarity 5,
    // and one of rarity 1 that is fitted to a ship.
    answer(R"({"chests":[],"equipments":)" +
           equipments(2, R"({"item_id":5002,"role_item_id":"rare"},{"item_id":5001,"role_item_id":"fitted","role_ship_id":"7"})") +
           "}");
    category(1);
    ASSERT_EQ(listed().size(), 4u);
    // The fitted piece leads in spite of its rarity of 1 against 5, so the ship counts before the
    // rarity. Level decides only between e1 and e0, which are equal in both.
    EXPECT_EQ(listed()[0], "fitted");
    EXPECT_EQ(listed()[1], "rare");
    EXPECT_EQ(listed()[2], "e1") << "the higher level first";
    EXPECT_EQ(shown(), "fitted");
    // Set by hand in place of a finished conversion; the next reply reads it and clears it.
    game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION = true;
    answer(R"({"chests":[],"equipments":)" + equipments(3) + "}");
    // With three equipments sorted from the highest level down, the last entry is e0.
    EXPECT_EQ(shown(), listed().back());
    EXPECT_FALSE(game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION);
    // The same reply once more, now with the flag cleared, must pick the first entry again.
    answer(R"({"chests":[],"equipments":)" + equipments(3) + "}");
    EXPECT_EQ(shown(), listed().front());
}

TEST_F(ItemsTabTest, ASecondPickOpensTheMenuAnotherPickOrAStageClickClosesIt) {
    answer(R"({"chests":)" + chests(3) + "}");
    cell(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The first click is the pick and the second, on the same cell, opens the menu.
    cell(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenuLine(), "openChest_0,openChest_1");
    // A single click on another cell does two things: it closes the open menu and moves the pick
    // to c1. It takes one more click on c1 before its own menu opens.
    cell(1)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenuLine(), "");
    EXPECT_EQ(shown(), "c1");
    cell(1)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenuLine(), "openChest_0,openChest_1");
    // Dispatched on the stage itself, so no cell takes part and the pick isn't what closes the
    // menu.
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenuLine(), "");

    // An equipment's menu is its display and decompose.
    answer(R"({"chests":[],"equipments":)" + equipments(2) + "}");
    category(1);
    cell(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    cell(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(testsupport::actionMenu().front(), "setDisplay_0");
    ASSERT_TRUE(game::model::MainModelLocator::getInstance()->main->selectedEquipments());
}

TEST_F(ItemsTabTest, AReplyWithoutTheCategorysListOrNoReplyGivesAnEmptyGrid) {
    // The reply has an empty chest list and no other list at all, so code 0 covers the empty list
    // and the other codes a missing one. Both must give an empty grid with a page count of 1.
    for (int code : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(code);
        answer(R"({"chests":[]})");
        category(code);
        EXPECT_TRUE(listed().empty());
        EXPECT_EQ(tab->page()->pageNum(), 1);
        EXPECT_EQ(shown(), "none");
    }
    // Takes away the kept reply and then drives the shared list directly, since answer() would put
    // a reply back.
    ItemsTab::itemData = nullptr;
    cheat()->itemList->showList(rt::make<game::utils::HashMap>());
    advance(10);
    EXPECT_TRUE(listed().empty());
}

TEST_F(ItemsTabTest, OpeningAChestNeedsAPickAndTheLevelAndSendsTheOpenAllChoice) {
    testsupport::FeedbackLog feedback;
    std::vector<std::string> sent;
    const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM);
    // The priority of 10 puts this listener ahead of those with the default one, and stopping the
    // event keeps the request from them.
    channel->addEventListener(ev::OpenChestItemEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        auto& o = static_cast<ev::OpenChestItemEvent&>(e);
        sent.push_back(o.role_item_id.toUtf8() + (o.take_all ? " all" : " one"));
        e.stopImmediatePropagation();
    }, false, 10);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
    // Level 10 lies below the 15 that chest 1003 requires; chest 1002 asks for no level.
    main->role()->level = 10;
    const auto click = [&] {
        tab->openChestBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    };
    // Gives the two refusals distinct wording, so the feedback lines show which check stopped the
    // click.
    setText("710027", "pick one");
    setText("1200012", "too low");
    answer(R"({"chests":[{"item_id":1003,"role_item_id":"low","amount":1}]})");
    EXPECT_EQ(shown(), "low");
    // The reply has picked the chest without a click, so what stops this request is the level and
    // not a missing pick.
    click();
    EXPECT_TRUE(sent.empty());
    answer(R"({"chests":[{"item_id":1002,"role_item_id":"c0","amount":1,"require_level":0}]})");
    // Ticked before the click on the cell, to show that picking a chest takes the tick away.
    tab->checkBox->setSelected(true);
    cell(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(tab->checkBox->selected()) << "a chest shown unticks open-all";
    click();
    // The tick has to be set after the last pick, or that pick would clear it and both requests
    // would say one.
    tab->checkBox->setSelected(true);
    click();
    EXPECT_EQ(sent, (std::vector<std::string>{"c0 one", "c0 all"}));
    // Shown afresh, nothing is picked until the reply lands.
    tab->hide();
    advance(400);
    tab->show();
    advance(400);
    // Empties the list after the two good requests, so that the click on the freshly shown tab is
    // judged alone.
    sent.clear();
    click();
    EXPECT_TRUE(sent.empty());
    // Gives queued feedback time to come out before the lines are read. They are expected in click
    // order: the level first, then the missing pick.
    advance(2000);
    ASSERT_GE(feedback.lines.size(), 2u);
    EXPECT_NE(feedback.lines[0].find("too low"), std::string::npos) << feedback.lines[0];
    EXPECT_NE(feedback.lines[1].find("pick one"), std::string::npos) << feedback.lines[1];
    // The callback refers to this test's local vector, so it must be off the channel before that
    // vector goes.
    channel->removeEventListener(ev::OpenChestItemEvent::EVENT_ID, this, u"sent");
}

TEST_F(ItemsTabTest, TheSellButtonDegradesAtOnceAsksBeforeASaleAndRefusesAFittedPiece) {
    testsupport::FeedbackLog feedback;
    std::vector<std::string> sent;
    const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM);
    channel->addEventListener(ev::SellItemEvent::EVENT_ID, this, u"sell", [&](rt::Event& e) {
        sent.push_back("sell " + static_cast<ev::SellItemEvent&>(e).role_item_id.toUtf8());
        e.stopImmediatePropagation();
    }, false, 10);
    channel->addEventListener(game::events::item::strengthen::DegradeEquipEvent::EVENT_ID, this, u"degrade", [&](rt::Event& e) {
        sent.push_back("degrade " + static_cast<game::events::item::strengthen::DegradeEquipEvent&>(e).role_item_id.toUtf8());
        e.stopImmediatePropagation();
    }, false, 10);
    // The alert of the sale needs its style and the symbol named as its background, so both are
    // defined before a click can open it.
    defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
    setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
        "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
        "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
    setText("710002", "Sell");
    setText("710079", "Degrade");
    setText("710026", "fitted");
    setText("710048", "Sell {0}?");
    setText("710049", "{0} coins");
    // One piece for each path of the button: plus2 has a level and is degraded, spare has none and
    // is sold after a question, and worn sits on ship 9 and is refused.
    answer(R"({"chests":[],"equipments":[{"item_id":5001,"role_item_id":"plus2","level":2},
        {"item_id":5001,"role_item_id":"spare","level":0,"sell_price":80},
        {"item_id":5001,"role_item_id":"worn","level":0,"role_ship_id":"9"}]})");
    category(1);
    // Looks the piece up by id because the grid sorts the reply. The fitted piece comes first
    // there although it stands last in the JSON.
    const auto pick = [&](const std::string& id) {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (cell(i)->data().as<ItemBasicVO>()->role_item_id.toUtf8() == id)
                cell(i)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    };
    const auto sell = [&] {
        tab->sellBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    };
    struct Case {
        const char* pick;
        const char* label;
        std::vector<std::string> sent;
        bool asks;
    } cases[] = {
        {"plus2", "Degrade", {"degrade plus2"}, false},
        {"worn", "Sell", {}, false},
        {"spare", "Sell", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        // Requests gather across the loop, so each case begins with an empty list.
        sent.clear();
        pick(c.pick);
        EXPECT_EQ(tab->sellBtn->label(), rt::String::fromUtf8(c.label));
        sell();
        EXPECT_EQ(sent, c.sent);
        rt::Ref<game::components::Alert> alert;
        // Searches from the topmost child down and stops at the first alert it finds.
        for (int i = ui->topLayer->numChildren() - 1; i >= 0 && !alert; --i)
            alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i));
        EXPECT_EQ(static_cast<bool>(alert), c.asks);
        // Only the sale goes on from here; the other two cases are complete once it is known that
        // no alert opened.
        if (!alert) continue;
        // The price of 80 from the reply goes into the text "{0} coins", which the alert must
        // contain.
        EXPECT_TRUE(alert->text()->htmlText().contains(u"80 coins")) << alert->text()->htmlText().toUtf8();
        // The first child of the button container is the confirming button. Before this click the
        // sent list was checked to be empty, so the request can only come from the answer.
        alert->flagCont()->getChildAt(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(300);
        EXPECT_EQ(sent, (std::vector<std::string>{"sell spare"}));
    }
    advance(2000);
    ASSERT_FALSE(feedback.lines.empty());
    // The refusal of the fitted piece has to be the first line, so degrading plus2 before it may
    // not have written one.
    EXPECT_NE(feedback.lines[0].find("fitted"), std::string::npos) << feedback.lines[0];
    channel->removeEventListener(ev::SellItemEvent::EVENT_ID, this, u"sell");
    channel->removeEventListener(game::events::item::strengthen::DegradeEquipEvent::EVENT_ID, this, u"degrade");
}

TEST_F(ItemsTabTest, TheDetailsOfEachKind) {
    // Each text is its own id in brackets, so an expected value such as [710041] says exactly
    // which text was looked up.
    for (const char* id : {"710002", "710079", "710038", "710039", "710040", "710041", "380093", "380066", "380067",
                           "380068", "380069"})
        setText(id, std::string("[") + id + "]");
    setText("1200011", "level {0}");
    setText("710081", "sells {0}");
    setText("71001902", "{0} of {1}");
    setText("710112", "count {0}");
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        int category;
        std::string reply;
        std::string title, info, requireLevel, type, count;
        V goods;
        // Only equipment rows fill in these two, and the defaults let the other rows leave them
        // out.
        std::string sellLabel = "", sellTip = "";
    } cases[] = {
        {"chest of level 15", 0, R"({"chests":[{"item_id":1003,"role_item_id":"c","amount":1}]})", "Captain's chest", "",
         "level 15", "", "", {"goodsIcon"}},
        {"chest of level 0", 0, R"({"chests":[{"item_id":1002,"role_item_id":"c","amount":1}]})", "Iron chest", "", "", "",
         "", {"goodsIcon"}},
        {"spare armour", 1, R"({"equipments":[{"item_id":5002,"role_item_id":"e","level":0,"sell_price":80}]})", "Mortar",
         "", "", "[710038]", "", {"goodsIcon"}, "[710002]", "sells 80"},
        {"weapon of level 2", 1, R"({"equipments":[{"item_id":5001,"role_item_id":"e","level":2,"sell_price":30}]})",
         "Cannon", "", "", "[710041]", "", {"goodsIcon", "strengthenLevelText"}, "[710079]", "sells 30"},
        {"another slot", 1, R"({"equipments":[{"item_id":5003,"role_item_id":"e","level":0}]})", "Flag", "", "", "", "",
         {"goodsIcon"}, "[710002]", "sells 0"},
        {"design", 3, R"({"designs":[{"item_id":8001,"role_item_id":"d","amount":1}]})", "Brig plans",
         "[380093]\n[380067] 5    ", "", "", "", {"goodsIcon"}},
        {"fragment 3 of 10", 2, R"({"fragments":[{"item_id":3001,"role_item_id":"f","amount":3,"integrate_price":0}]})",
         "Cannon piece", "", "", "", "count 3 / 10", {"goodsIcon", "goodsIcon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.reply);
        category(c.category);
        // The category switch alone must have picked the single item; the details below are empty
        // otherwise.
        ASSERT_NE(shown(), "none");
        EXPECT_EQ(tab->nameText->text().toUtf8(), c.title);
        // Skipped for rows without an info text. The design has deck 5 and zeros for the rest, so
        // only the deck line appears under the heading, with its four trailing spaces.
        if (!c.info.empty()) { EXPECT_EQ(tab->infoText->htmlText().toUtf8(), c.info); }
        EXPECT_EQ(tab->requireLevelText->text().toUtf8(), c.requireLevel);
        EXPECT_EQ(tab->typeText->text().toUtf8(), c.type);
        EXPECT_EQ(tab->integrateText->htmlText().toUtf8(), c.count);
        EXPECT_EQ(goods(), c.goods);
        if (c.category == 1) {
            EXPECT_EQ(tab->sellBtn->label().toUtf8(), c.sellLabel);
            EXPECT_EQ(tipOf(tab->sellBtn), c.sellTip);
            // Among the equipment rows only the weapon of level 2 has a second entry in goods, its
            // level text, and that text reads +2. At level 0 the field must not exist.
            EXPECT_EQ(tab->strengthenLevelText ? tab->strengthenLevelText->text().toUtf8() : "none",
                      c.goods.size() > 1 ? "+2" : "none");
        }
    }
    // A fragment shown by a reply (no pick): the count line of the details.
    answer(R"({"chests":[],"fragments":[{"item_id":3001,"role_item_id":"f","amount":3,"integrate_price":0}]})");
    // This line uses the text with both numbers, "{0} of {1}", while the category switch in the
    // loop gave "count 3 / 10" for the same fragment.
    EXPECT_EQ(tab->integrateText->text().toUtf8(), "3 of 10");
    // Nothing shown: an empty panel and no sale tip.
    category(1);
    answer(R"({"chests":[],"equipments":[]})");
    EXPECT_EQ(shown(), "none");
    EXPECT_TRUE(goods().empty());
    EXPECT_EQ(tipOf(tab->sellBtn), "");
    // The field itself has to be gone, not just emptied, because callers tell a piece without a
    // level by its absence.
    EXPECT_FALSE(tab->strengthenLevelText);
}

TEST_F(ItemsTabTest, ABlessingProductShowsItsNameOverItsGlowWhichRestartsOnceInTheWebAndStandsInTheApp) {
    using com::norrik::utils::MyRandom;
    // Fragment 3007 makes blessing 6007, whose rarity of 7 is what calls for the white glow.
    const std::string reply = R"({"chests":[],"fragments":[{"item_id":3007,"role_item_id":"f","amount":3}]})";
    const auto mc1Frame = [&] {
        auto glow = rt::as<rt::DisplayObjectContainer>(tab->picture().glow());
        auto mc = glow ? rt::as<rt::MovieClip>(glow->getChildByName(u"mc1")) : nullptr;
        // Gives -1 when the glow or its mc1 clip isn't there, so the later check for frame 1
        // cannot pass on a missing clip.
        return mc ? mc->currentFrame() : -1;
    };
    web();
    // A fixed seed makes the random delay of the restart the same on each run.
    MyRandom::seed(7);
    answer(reply);
    category(2);
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Odd guard");
    EXPECT_EQ(goods(), (std::vector<std::string>{"church::itemBackView", "church::WhiteView", "goodsIcon", "goodsIcon"}))
        << "rarity 7: the white glow, below both pictures";
    ASSERT_TRUE(tab->picture().glow());
    EXPECT_EQ(tab->picture().glow()->x(), 27);
    EXPECT_TRUE(tab->picture().restartPending());
    advance(99);
    EXPECT_TRUE(tab->picture().restartPending());
    // Together with the 99 before it this makes 600 ms, the upper end of the delay, so the restart
    // has to be over whatever value was drawn.
    advance(501);
    EXPECT_FALSE(tab->picture().restartPending()) << "restarted once, 100 to 600 ms after";
    // A hide takes a pending restart with the panel.
    answer(reply);
    EXPECT_TRUE(tab->picture().restartPending());
    tab->hide();
    advance(400);
    EXPECT_FALSE(tab->picture().restartPending());
    // The backdrop, the glow and both pictures are cleared by the hide too, not only the timer.
    EXPECT_TRUE(goods().empty());

    app();
    tab->show();
    advance(400);
    // Showing the tab again doesn't bring the fragment back by itself: the filter went to the
    // chests on the hide, so the test needs both a reply and a switch to category 2.
    answer(reply);
    category(2);
    ASSERT_TRUE(tab->picture().glow());
    EXPECT_FALSE(tab->picture().restartPending());
    EXPECT_EQ(mc1Frame(), 1);
    advance(1000);
    // After a full second the clip hasn't moved, so in the app it is stopped and not merely
    // waiting for a restart.
    EXPECT_EQ(mc1Frame(), 1) << "stands on its first frame";

    // Destroyed with a restart pending: nothing is left behind.
    web();
    answer(reply);
    EXPECT_TRUE(tab->picture().restartPending());
    // A weak reference doesn't keep the tab alive. It turns null once the layer and the fixture's
    // own reference have let go, unless a timer or listener still holds it.
    const rt::Weak<ItemsTab> gone = tab;
    ui->windowLayer->removeChild(tab);
    tab = nullptr;
    EXPECT_FALSE(gone.lock()) << "nothing holds the tab";
    // A reply, a second of running time and a stage click are the ways a leftover callback could
    // still reach the destroyed tab.
    answer(reply);
    advance(1000);
    stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // TearDown hides and removes the tab without asking whether there is one, so a new tab has to
    // take the place of the destroyed one.
    tab = rt::make<ItemsTab>();
    ui->windowLayer->addChild(tab);
    tab->show();
    advance(400);
}

TEST_F(ItemsTabTest, CombiningSendsAWholeStackFreeAndBuysTheMissingPiecesFromTheVipLevelOn) {
    using game::module::PayPanel;
    for (const char* id : {"71001903", "71001904", "71001905", "1200013"}) setText(id, std::string("[") + id + "]");
    std::vector<std::string> sent;
    const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM);
    channel->addEventListener(ev::ItemIntegrateEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        auto& i = static_cast<ev::ItemIntegrateEvent&>(e);
        sent.push_back(i.role_item_id.toUtf8() + (i.is_use_gold ? " gold" : " free"));
        e.stopImmediatePropagation();
    }, false, 10);
    defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
    setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
        "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
        "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
    // The cases set the level needed for buying against this one: 3 is too high, while 2 is just
    // enough.
    role()->vip = 2;
    // Without this feature the cases below could not expect the integrate button to be visible.
    FeatureFixture::open({static_cast<int>(game::module::feature::FeatureName::ITEM_INTEGRATE)}, {});
    testsupport::FeedbackLog feedback;
    const auto tips = [&] {
        advance(3000);
        std::vector<std::string> out;
        // Drops nine characters in front and one at the end, so a line of 20 keeps 10 and only the
        // message is compared.
        for (const auto& line : feedback.lines) out.push_back(line.substr(9, line.size() - 10));
        // Each call returns only what came since the one before, which lets a bare call throw away
        // old lines.
        feedback.lines.clear();
        return out;
    };
    const auto click = [&](const rt::Ref<rt::DisplayObject>& d) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(10);
    };
    using game::vo::item::ItemBasicVO;
    using V = std::vector<std::string>;
    // The rows follow the order of the checks. Ten of ten pieces combine free even when level 9 is
    // needed; too few pieces fail without a price or for a spirit; then the level is compared; and
    // the last three rows buy the missing pieces with gold.
    struct Case {
        const char* name;
        int item, amount, price, integrateVip;
        bool enabled;
        V tips, sent;
        std::string payInfo = "";  // the purchase prompt's text, "" for none
    } cases[] = {
        {"all pieces", 3001, 10, 0, 9, true, {}, {"f free"}},
        {"3 of 10 without a price", 3001, 3, 0, 0, true, {"[71001904]"}, {}},
        {"a spirit product", 3009, 3, 10, 0, true, {"[71001904]"}, {}},
        {"VIP level too low", 3001, 3, 10, 3, false, {"3@@[71001905]"}, {}},
        {"an equipment of rarity 1", 3001, 3, 10, 2, true, {}, {"f gold"},
         "[1200013]\n" + ItemBasicVO::getColor(u"Cannon", ItemBasicVO::rareColorString(11), true).toUtf8()},
        {"a stuff of rarity 3", 3010, 3, 10, 0, true, {}, {"f gold"},
         "[1200013]\n" + ItemBasicVO::getColor(u"Oak", ItemBasicVO::rareColorString(3), true).toUtf8()},
        {"a blessing of rarity 7", 3007, 3, 10, 0, true, {}, {"f gold"},
         "[1200013]\n" + ItemBasicVO::getColor(u"Odd guard", ItemBasicVO::rareColorString(7), true).toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the reply, because drawing the fragment is what enables the button or turns
        // it off with a tip.
        game::model::ItemModelLocator::getInstance()->integrate_vip = c.integrateVip;
        answer(R"({"chests":[],"fragments":[{"item_id":)" + std::to_string(c.item) + R"(,"role_item_id":"f","amount":)" +
               std::to_string(c.amount) + R"(,"integrate_price":)" + std::to_string(c.price) + "}]}");
        category(2);
        ASSERT_EQ(shown(), "f");
        EXPECT_TRUE(tab->integrateBtn->visible());
        EXPECT_EQ(tab->integrateBtn->enabled(), c.enabled);
        EXPECT_EQ(tipOf(tab->integrateBtn), c.enabled ? "" : "[71001905]");
        // Throws away lines left from drawing, so the next call returns only what the click
        // caused.
        tips();
        sent.clear();
        // The event is dispatched straight at the button, so the handler runs even where the
        // button is disabled, and the row with the low level can expect its message.
        click(tab->integrateBtn);
        EXPECT_EQ(tips(), c.tips);
        auto pay = PayPanel::existing();
        // The prompt is expected exactly when the row names a text for it. A panel object may
        // still exist from an earlier row, so being shown is what counts.
        ASSERT_EQ(pay && pay->isShow(), !c.payInfo.empty());
        if (pay && pay->isShow()) {
            EXPECT_TRUE(sent.empty()) << "nothing before the player's OK";
            // The colour argument is 11 for an equipment of rarity 1, but 3 and 7 for a stuff and
            // a blessing of those rarities, so equipment doesn't use its bare rarity.
            EXPECT_EQ(pay->infoText->htmlText().toUtf8(), c.payInfo);
            click(pay->okBtn);
            advance(1000);
        }
        EXPECT_EQ(sent, c.sent);
    }
    // The level rose after the panel was drawn: the click alerts and sends nothing.
    game::model::ItemModelLocator::getInstance()->integrate_vip = 0;
    answer(R"({"chests":[],"fragments":[{"item_id":3001,"role_item_id":"f","amount":3,"integrate_price":10}]})");
    // Changed without a new reply, so the panel still stands as drawn for level 0. The click must
    // compare again: 5 is above the player's 2.
    game::model::ItemModelLocator::getInstance()->integrate_vip = 5;
    sent.clear();
    click(tab->integrateBtn);
    rt::Ref<game::components::Alert> alert;
    for (int i = ui->topLayer->numChildren() - 1; i >= 0 && !alert; --i)
        alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->text()->htmlText().contains(u"[71001905]")) << alert->text()->htmlText().toUtf8();
    EXPECT_FALSE(PayPanel::existing() && PayPanel::existing()->isShow());
    // Shown afresh, nothing is picked until the reply lands.
    tab->hide();
    advance(400);
    tab->show();
    advance(400);
    click(tab->integrateBtn);
    // The fragment shown before the hide must not be combined; the click finds no pick and gives
    // the message for that.
    EXPECT_EQ(tips(), (V{"[71001903]"}));
    EXPECT_TRUE(sent.empty());
    channel->removeEventListener(ev::ItemIntegrateEvent::EVENT_ID, this, u"sent");
}

TEST_F(ItemsTabTest, TheMenuOfASecondPickActsOnThePickedEntry) {
    using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
    using Setting = game::module::gameUI::setting::AutoBuySettingManager;
    // This setting lives in a shared manager, so the end of the test turns it off again.
    Setting::getInstance()->setAutoSetting(Setting::ITEM_DECOMPOSE, Setting::FUNCTION, true);  // no question
    role()->level = 20;
    std::vector<std::string> sent;
    const auto& item = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ITEM);
    const auto& main = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
    // The three listeners write to one list, with a word in front that tells the requests apart,
    // and stop the event so that no request is carried out.
    item->addEventListener(ev::OpenChestItemEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        auto& o = static_cast<ev::OpenChestItemEvent&>(e);
        sent.push_back("open " + o.role_item_id.toUtf8() + (o.take_all ? " all" : " one"));
        e.stopImmediatePropagation();
    }, false, 10);
    item->addEventListener(ev::ItemIntegrateEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        sent.push_back("integrate " + static_cast<ev::ItemIntegrateEvent&>(e).role_item_id.toUtf8());
        e.stopImmediatePropagation();
    }, false, 10);
    using game::events::fleet::spirit::SpiritConversionEvent;
    main->addEventListener(SpiritConversionEvent::EVENT_ID, this, u"sent", [&](rt::Event& e) {
        auto& c = static_cast<SpiritConversionEvent&>(e);
        sent.push_back("decompose " + c.role_item_id.toUtf8() + (c.all ? " all" : ""));
        e.stopImmediatePropagation();
    }, false, 10);
    // One reply serves all the rows below, because stopped requests never use up an item.
    answer(R"({"chests":[{"item_id":1002,"role_item_id":"c0","amount":2},{"item_id":1002,"role_item_id":"c1","amount":1}],
        "equipments":[{"item_id":5001,"role_item_id":"e0","level":0},{"item_id":5002,"role_item_id":"e1","level":0}],
        "fragments":[{"item_id":3001,"role_item_id":"f0","amount":10},{"item_id":3010,"role_item_id":"f1","amount":10}],
        "stuffs":[{"item_id":7001,"role_item_id":"s0","amount":1}]})");
    const auto pickTwice = [&](int i) {
        // The reference to the cell is fetched afresh for each click, in case the first one made
        // the grid change.
        for (int k = 0; k < 2; ++k) cell(i)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(400);
    };
    const auto choose = [&](const char16_t* entry) {
        rt::String path = entry;
        // Builds the path from the menu up to just below the stage, putting each parent's name in
        // front. A menu named m in a layer l gives l.m.openChest_0 for the entry openChest_0.
        for (rt::Ref<rt::DisplayObject> o = ChatUserOptionTipPanel::getInstance(); o && o != stage(); o = o->parent())
            path = o->name() + u"." + path;
        input().clickOn(path);
        advance(400);
    };
    struct Case {
        int category, cell;
        const char16_t* entry;
        std::string sent;
    } cases[] = {
        {0, 1, u"openChest_0", "open c1 one"}, {0, 1, u"openChest_1", "open c1 all"},
        // The second cells: the rarer e1 and the higher id f1 come first.
        {1, 1, u"setDisplay_1", "decompose e0"}, {2, 1, u"integrateIem_0", "integrate f0"},
        {2, 1, u"integrateIem_1", "decompose f0"}, {2, 1, u"integrateIem_2", "decompose f0 all"},
        {3, 0, u"setDecompose_0", "decompose s0"},
    };
    // A switch of category redraws the grid, so it comes before the list is cleared and the cell
    // is looked up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        category(c.category);
        sent.clear();
        ASSERT_TRUE(cell(c.cell));
        pickTwice(c.cell);
        // Checked before choosing, so a menu that failed to open ends the test here and not with a
        // click on a path that isn't on show.
        ASSERT_TRUE(ChatUserOptionTipPanel::getInstance()->isShow());
        choose(c.entry);
        // Compares the whole list, so a choice that sent a second request would fail as well.
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    }
    // Pairs each event with the channel it was registered on: the first two on the item channel,
    // the conversion on the main one. The callbacks refer to local variables, so they have to go
    // before the test returns.
    for (const auto& [channel, id] : {std::pair{item, ev::OpenChestItemEvent::EVENT_ID}, std::pair{item, ev::ItemIntegrateEvent::EVENT_ID},
                                      std::pair{main, SpiritConversionEvent::EVENT_ID}})
        channel->removeEventListener(id, this, u"sent");
    Setting::getInstance()->setAutoSetting(Setting::ITEM_DECOMPOSE, Setting::FUNCTION, false);
}

}  // namespace
