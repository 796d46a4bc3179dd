// The champion shop: the goods from the static tables (priced ones only, the experience, book and
// potential tables by their features, sorted by id), twelve a page with a remembered page kept in
// range, the balance against the price, the confirmation and the request, the cells' colours and
// blessing glows, the tips of the three kinds, and the window's tabs and balance.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "KuafuSkins.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/events/kuafu/KuafuGetShopEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/kuafushop/ChampionGuessTab.h"
#include "game/module/kuafushop/ChampionListTab.h"
#include "game/module/kuafushop/ChampionShopTab.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/module/kuafushop/KuafuShopItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SymbolFixture.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::kuafushop::ChampionShopTab;
using game::module::kuafushop::KuafuShop;
using game::module::kuafushop::KuafuShopItem;
namespace FN = game::module::feature;
namespace kuafu_events = game::events::kuafu;

// Builds count list entries with consecutive ids from first, joined by commas but without the
// brackets, so that two calls can be joined into one group. items(7000, 2, 50) gives ids 7000 and
// 7001 titled T7000 and T7001, each costing 50 points. A price of 0 makes goods the shop leaves
// out.
std::string items(int first, int count, int price, int rare = 2) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (out.empty() ? "" : ",") + std::string(R"({"item_id": )") + std::to_string(first + i) +
               R"(, "name": "p", "title": "T)" + std::to_string(first + i) + R"(", "rare": )" + std::to_string(rare) +
               R"(, "exchange_require_points": )" + std::to_string(price) + "}";
    return out;
}

// Unlike the entries from items, this one has a place and the fixed title E, which the tip test
// looks for.
std::string equipment(int id, int price) {
    return R"({"item_id": )" + std::to_string(id) + R"(, "place": "WEAPON", "name": "p", "title": "E", "rare": 3,
              "exchange_require_points": )" + std::to_string(price) + "}";
}

// Feeds the shop from small tables written by the tests, drives it through clicks and page events,
// and records the exchange and balance requests it sends. The window is a singleton and outlives a
// closing, so a test that needs a fresh one drops it.
class ChampionShopTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(testsupport::kuafuSymbols());
        testsupport::installKuafuLayout();
        setText("3400011", "Points");
        setText("3400012", "Too few points");
        setText("3400014", "Spend ");
        setText("3000005", "on ");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100, "multiline": true}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // Opens the three features that gate the experience, book and potential tables, so a test
        // sees these goods unless it closes a feature itself.
        features({FN::FeatureName::SHIPYARD_REFORM, FN::FeatureName::FLEET_CAPTAIN, FN::FeatureName::PARTNER_POTENTIAL});
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_KUAFUSHOP);
        // Both requests go into one list. The exchange is recorded with its item id, the balance
        // request as the bare word "shops", and TearDown removes both listeners by the same owner
        // and key.
        channel->addEventListener(kuafu_events::KuafuExchangeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("exchange " + std::to_string(static_cast<kuafu_events::KuafuExchangeEvent&>(e).item_id));
        });
        channel->addEventListener(kuafu_events::KuafuGetShopEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("shops"); });
    }
    void TearDown() override {
        // The listeners hold this fixture, so they have to go before it is destroyed at the end of
        // the test.
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_KUAFUSHOP);
        for (const char16_t* id : {kuafu_events::KuafuExchangeEvent::EVENT_ID, kuafu_events::KuafuGetShopEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // FLEET_EQUIP is open in each call, and the gated features are added to it. An empty argument
    // therefore leaves just that one open and takes the three gated tables out of the shop.
    static void features(const std::vector<int>& gated) {
        std::vector<int> shows{FN::FeatureName::FLEET_EQUIP};
        shows.insert(shows.end(), gated.begin(), gated.end());
        open(shows, {});
    }
    // The static item tables, each a JSON list body keyed by its group.
    void table(const std::vector<std::pair<std::string, std::string>>& groups) {
        // Groups are written in the order given, which lets a test hand them over unsorted.
        // Several groups become members of one JSON object, as in "chests": [...],"stuffs": [...].
        std::string body;
        for (const auto& [group, list] : groups) body += (body.empty() ? "" : ",") + ("\"" + group + "\": [" + list + "]");
        rt::Singletons::drop<game::common::StaticData>();  // the tables are built once per instance
        auto res = testsupport::JsonResource::install();
        // The resource has to hold the tables before initStaticData is called, since that is where
        // the new instance gets them.
        res->json[u"ItemStaticData"] = testsupport::json("{" + body + "}");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    // Writes the balance straight into the main model, without a reply from the server. Tests call
    // it before opening the shop.
    static void balance(std::int32_t value) { game::model::MainModelLocator::getInstance()->main->championPoint = value; }
    // Opens the window on the shop tab and passes 1000 ms before taking the panel. While the
    // window singleton is kept, a second call returns to the same shop with its remembered page.
    rt::Ref<ChampionShopTab> shown() {
        auto w = KuafuShop::instance();
        ui->openWindow(w, WindowName::KUAFU_CHAMPIONSHOP_TAB);
        advance(1000);
        return rt::as<ChampionShopTab>(w->panel());
    }
    // Closes the windows and passes the same time as shown does, so that a following showing
    // doesn't start in the middle of a closing.
    void closed() {
        ui->closeAllWindow();
        advance(1000);
    }
    // The index counts cells on the current page from 0, not goods: on page 2, cell 0 is the
    // thirteenth item.
    static rt::Ref<KuafuShopItem> cell(const rt::Ref<ChampionShopTab>& tab, std::int32_t i) {
        return rt::as<KuafuShopItem>(tab->itemList()->getChildAt(i));
    }
    // Reads the whole list of goods in its sorted order, across pages, not just the cells on view.
    static std::vector<std::uint32_t> ids(const rt::Ref<ChampionShopTab>& tab) {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < tab->goods()->length(); ++i)
            out.push_back(tab->goods()->getValueByIndex(i).as<game::vo::item::ItemBasicVO>()->item_id);
        return out;
    }
    // Sends the event a pager would send. Pages count from 1.
    static void flip(const rt::Ref<ChampionShopTab>& tab, std::int32_t page) {
        tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, page));
    }
    // Searches from the topmost child down, so the newest confirmation wins, and passes over
    // alerts that are no longer on the stage. Returns null when none is open, which the balance
    // test reads as "not asked".
    rt::Ref<game::components::Alert> alert() {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i)); a && a->stage()) return a;
        return nullptr;
    }
    // Finds the button by its label and clicks it through the input driver, then lets the alert
    // close. The alert must not be null. A missing button is reported as a failure instead of
    // passing unnoticed.
    void answer(const rt::Ref<game::components::Alert>& a, bool ok) {
        const rt::String wanted = ok ? game::components::Alert::OK() : game::components::Alert::CANCEL();
        for (std::int32_t i = 0; i < a->flagCont()->numChildren(); ++i)
            if (auto b = rt::as<game::components::Button>(a->flagCont()->getChildAt(i)); b && b->label() == wanted) {
                input().clickOn(*b);
                advance(1000);
                return;
            }
        ADD_FAILURE() << "no such button";
    }
    // Adds the notice being shown to those waiting. A notice moving from the queue to the screen
    // leaves the sum the same, so a rise means that a new one was raised.
    static std::size_t notices() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    std::vector<std::string> sent;
};

// Each round builds its own tables and window, so that the counts of one round don't depend on the
// page or goods of the round before.
TEST_F(ChampionShopTabTest, TheGoodsGoTwelveAPageSortedById) {
    struct Case {
        int count, pages, lastCells;
    };
    // The counts sit around the page size of 12: a full single page, one item over it, and one
    // item over two full pages, which leaves a single cell on page 3.
    for (const Case& c : std::vector<Case>{{12, 1, 12}, {13, 2, 1}, {25, 3, 1}}) {
        SCOPED_TRACE(c.count);
        // Items without a price are never listed; the chests' low ids come first.
        table({{"stuffs", items(7000, c.count - 1, 50) + "," + items(7900, 3, 0)}, {"chests", items(1000, 1, 5)}});
        auto tab = shown();
        ASSERT_EQ(tab->goods()->length(), c.count);
        EXPECT_EQ(ids(tab).front(), 1000u);
        // One of the c.count goods is the chest, so the stuffs run from 7000 to 7000 + c.count -
        // 2. For 13 that is 7011. The three unpriced items from 7900 would come after it if they
        // were listed.
        EXPECT_EQ(ids(tab).back(), static_cast<std::uint32_t>(7000 + c.count - 2));
        EXPECT_EQ(tab->listPage()->pageNum(), c.pages);
        EXPECT_EQ(tab->itemList()->numChildren(), std::min(c.count, 12));
        flip(tab, c.pages);
        EXPECT_EQ(tab->listPage()->currentPage(), c.pages);
        EXPECT_EQ(tab->itemList()->numChildren(), c.lastCells);
        EXPECT_EQ(tab->itemList()->selectedIndex(), 0) << "the first cell is selected after a flip";
        flip(tab, 1);
        closed();
        // Drops the window so that the next round starts with a new shop tab and pager.
        rt::Singletons::drop<KuafuShop>();
    }
}

// The groups are handed over out of id order, so the expected lists also check the sorting across
// tables.
TEST_F(ChampionShopTabTest, TheExperienceBookAndPotentialTablesFollowTheirFeatures) {
    table({{"potentials", items(9200, 1, 5)}, {"books", items(9100, 1, 5)}, {"exps", items(9300, 1, 5)},
           {"chests", items(1000, 1, 5)}, {"stuffs", items(7000, 1, 5)}, {"blessings", items(6000, 1, 5)},
           {"equipments", equipment(5000, 5)}});
    using F = FN::FeatureName;
    // Leaving out SHIPYARD_REFORM removes the experience item 9300, leaving out FLEET_CAPTAIN the
    // book 9100, and leaving out PARTNER_POTENTIAL the potential 9200. The other four goods stay
    // in each case, even with none of the three features open.
    for (const auto& [gated, expected] : std::vector<std::tuple<std::vector<int>, std::vector<std::uint32_t>>>{
             {{F::SHIPYARD_REFORM, F::FLEET_CAPTAIN, F::PARTNER_POTENTIAL}, {1000, 5000, 6000, 7000, 9100, 9200, 9300}},
             {{F::FLEET_CAPTAIN, F::PARTNER_POTENTIAL}, {1000, 5000, 6000, 7000, 9100, 9200}},
             {{F::SHIPYARD_REFORM, F::PARTNER_POTENTIAL}, {1000, 5000, 6000, 7000, 9200, 9300}},
             {{F::SHIPYARD_REFORM, F::FLEET_CAPTAIN}, {1000, 5000, 6000, 7000, 9100, 9300}},
             {{}, {1000, 5000, 6000, 7000}},
         }) {
        SCOPED_TRACE(gated.size());
        // The tables and the window stay the same between rounds and just the features change, so
        // the goods must be gathered anew at each showing.
        features(gated);
        auto tab = shown();
        EXPECT_EQ(ids(tab), expected);
        closed();
    }
}

TEST_F(ChampionShopTabTest, ARememberedPageBeyondTheNewCountShowsTheLastPageAndNoGoodsKeepThePager) {
    // Twelve stuffs and one potential make 13 goods, so the potential stands alone on page 2.
    table({{"stuffs", items(7000, 12, 5)}, {"potentials", items(9200, 1, 5)}});
    auto tab = shown();
    ASSERT_EQ(tab->listPage()->pageNum(), 2);
    flip(tab, 2);
    closed();
    EXPECT_EQ(tab->itemList()->numChildren(), 0) << "hiding empties the grid";
    EXPECT_EQ(tab->listPage()->currentPage(), 2) << "and keeps the page";
    features({});  // the potentials go
    tab = shown();
    // Without the potential 12 goods remain, which is one page. The remembered page 2 no longer
    // exists, so the shop falls back to the last page there is and shows its 12 cells.
    EXPECT_EQ(tab->listPage()->pageNum(), 1);
    EXPECT_EQ(tab->listPage()->currentPage(), 1);
    EXPECT_EQ(tab->itemList()->numChildren(), 12);
    closed();
    // Nothing priced at all: an empty grid, the pager as it was.
    table({{"stuffs", items(7000, 3, 0)}});
    tab = shown();
    EXPECT_EQ(tab->goods()->length(), 0);
    EXPECT_EQ(tab->itemList()->numChildren(), 0);
    // With no goods the page count is not set to 0. The pager keeps page 1 of 1 from the showing
    // before.
    EXPECT_EQ(tab->listPage()->pageNum(), 1);
    EXPECT_EQ(tab->listPage()->currentPage(), 1);
}

TEST_F(ChampionShopTabTest, TheBalanceDecidesBetweenTheNoticeAndTheConfirmation) {
    table({{"stuffs", items(7000, 1, 50)}});
    struct Case {
        std::int32_t balance;
        bool asked;
    };
    // The price is 50, so 50 and 49 are the two sides of the limit: a balance equal to the price
    // is enough. The mixed order also checks that a refusal doesn't carry over to the next
    // showing.
    for (const Case& c : std::vector<Case>{{50, true}, {49, false}, {0, false}, {51, true}}) {
        SCOPED_TRACE(c.balance);
        balance(c.balance);
        sent.clear();
        auto tab = shown();
        EXPECT_EQ(sent, std::vector<std::string>{"shops"}) << "each showing asks for the balance";
        // Forgets the balance request of the showing, so that the checks below see just what the
        // click leads to.
        sent.clear();
        advance(600);
        // Counted before the click because notices from earlier rounds may still be queued. The
        // check compares the difference, one for a refusal and none for a confirmation.
        const auto before = notices();
        input().clickOn(*cell(tab, 0)->exChangeBtn);
        auto a = alert();
        EXPECT_EQ(static_cast<bool>(a), c.asked);
        EXPECT_EQ(notices(), before + (c.asked ? 0 : 1));
        if (a) {
            // The price in red on the first line, the bold title on the second.
            EXPECT_EQ(a->text()->rt::TextField::text().replaceAll(u"\r", u"").replaceAll(u"\n", u""), u"Spend 50on T7000");
            // The plain text can't show colours or bold type, so these two checks search the html.
            const std::string html = a->text()->htmlText().toUtf8();
            EXPECT_NE(html.find("ff1e00"), std::string::npos) << html;
            EXPECT_NE(html.find("<b>T7000</b>"), std::string::npos) << html;
            answer(a, false);
            EXPECT_EQ(sent, std::vector<std::string>{}) << "a cancelled confirmation sends nothing";
            // The cancelled alert is gone, so a second click has to open a new one. alert() is
            // asked again for it instead of reusing the old reference.
            input().clickOn(*cell(tab, 0)->exChangeBtn);
            answer(alert(), true);
            EXPECT_EQ(sent, std::vector<std::string>{"exchange 7000"});
        } else {
            // A refused purchase ends with the notice and sends no request.
            EXPECT_EQ(sent, std::vector<std::string>{});
        }
        closed();
    }
}

// With the bundled texts the confirmation says what is spent and what is got for it.
TEST_F(ChampionShopTabTest, TheConfirmationReadsSpendThePriceGetTheItemInBothLanguages) {
    table({{"stuffs", items(7000, 1, 50)}});
    balance(80);
    // The expected strings have no space between the price and the second line, because the line
    // break between them is stripped before comparing.
    struct Case {
        const char* language;
        const char16_t* reads;
    };
    for (const Case& c : {Case{"en", u"Spend 50Get T7000"}, Case{"zh_cn", u"花费50获得T7000"}}) {
        SCOPED_TRACE(c.language);
        // Replaces the fixture's short texts with the bundled ones of this language. This comes
        // before the showing and the click, so the confirmation is built from them.
        for (const char* id : {"3400014", "3000005"}) setText(id, testsupport::bundledText(c.language, id));
        auto tab = shown();
        input().clickOn(*cell(tab, 0)->exChangeBtn);
        const auto a = alert();
        // Ends the test when no confirmation opened, as the alert is used right after this.
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text()->rt::TextField::text().replaceAll(u"\r", u"").replaceAll(u"\n", u""), c.reads);
        answer(a, false);
        closed();
    }
}

TEST_F(ChampionShopTabTest, TheWindowHandsTheBalanceToTheShopTab) {
    table({{"stuffs", items(7000, 1, 50)}});
    auto tab = shown();
    auto w = KuafuShop::instance();
    // Runs at once and collects the tabs for which the window gives a button position, so a tab
    // without a button would lower the count below three.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const char16_t* n : {WindowName::KUAFU_CHAMPIONSHOP_TAB, WindowName::KUAFU_CHAMPIONLIST_TAB,
                                  WindowName::KUAFU_GUESSLIST_TAB})
            if (w->getTabBtnPointByName(n)) out.push_back(rt::String(n).toUtf8());
        return out;
    }();
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(rt::as<game::module::kuafushop::IKuafuShop>(w));
    // As a window, the guide and the UI manager find its first tab through the interface.
    const rt::Ref<game::module::IWindow> window = rt::as<game::module::IWindow>(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getIndexZeroTabName(), WindowName::KUAFU_CHAMPIONSHOP_TAB);
    EXPECT_EQ(w->npcName(), u"npc_arena") << "the figure the layout names";
    // The window passes the balance on to the open shop tab, which updates both the number and its
    // tip. The tip joins the text 3400011 with the value, giving "Points: 120".
    w->setChampionPoint(120);
    EXPECT_EQ(tab->curPointsText->text(), u"120");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->curPointsText)->toolTip(), u"Points: 120");
    // Shown again before an answer: the last balance stays.
    closed();
    // No reply with a balance arrives between the closing and this showing, so 120 can only be
    // what was kept.
    tab = shown();
    EXPECT_EQ(tab->curPointsText->text(), u"120");
}

TEST_F(ChampionShopTabTest, TitlesTakeTheirRarityColourAndBlessingsTheirGlow) {
    // Rarities are spread so that sorting by id gives the blessings 6000 to 6002 in cells 0 to 2
    // and the stuffs 7000 to 7002 in cells 3 to 5. The cell indexes below rest on this order.
    table({{"stuffs", items(7000, 1, 5, 0) + "," + items(7001, 1, 5, 1) + "," + items(7002, 1, 5, 5)},
           {"blessings", items(6000, 1, 5, 6) + "," + items(6001, 1, 5, 7) + "," + items(6002, 1, 5, 2)}});
    auto tab = shown();
    using game::vo::item::ItemBasicVO;
    // Rarities 0 and 1 share the colour of rarity 11, while 5 and 6 have colours of their own.
    for (const auto& [rare, colour] : std::vector<std::pair<int, rt::String>>{
             {0, ItemBasicVO::rareColorString(11)}, {1, ItemBasicVO::rareColorString(11)}, {5, u"f01f73"}, {6, u"ffa500"}})
        EXPECT_EQ(KuafuShopItem::titleColor(rare), colour) << rare;
    // Blessings first: rarity 6 orange, 7 white, 2 green; the stuffs have none.
    std::vector<double> glows;
    for (int i = 0; i < tab->itemList()->numChildren(); ++i) {
        // The width tells the glows apart: 30 for orange, 50 for white and 40 for green. A cell
        // without a glow counts as 0, which is what the three stuffs give.
        const auto& glow = cell(tab, i)->picture().glow();
        glows.push_back(glow ? glow->width() : 0);
    }
    EXPECT_EQ(glows, (std::vector<double>{30, 50, 40, 0, 0, 0})) << "orange, white, green";
    // Cell 3 holds item 7000, the first of the stuffs, with rarity 0 and a price of 5.
    EXPECT_NE(cell(tab, 3)->nameText->htmlText().toUtf8().find("000000"), std::string::npos) << "rarity 0 like 11";
    EXPECT_NE(cell(tab, 3)->needFragmentText->htmlText().toUtf8().find("ff1e00"), std::string::npos) << "the price in red";
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(cell(tab, 3)->needFragmentText)->toolTip(), u"Points: 5");
    // The picture stays on top of the back and the glow, the glow at (25, 25).
    const auto icon = cell(tab, 0)->iconImg;
    // Three children, from the bottom up: the back, the glow and the picture. A glow added last
    // would cover the picture.
    ASSERT_EQ(icon->numChildren(), 3);
    EXPECT_EQ(icon->getChildAt(2), cell(tab, 0)->gameLoader());
    EXPECT_EQ(cell(tab, 0)->picture().glow()->x(), 25);
    EXPECT_EQ(cell(tab, 0)->picture().glow()->y(), 25);
    // The web build restarts a glow after a delay; a new page makes new cells and cancels it.
    flip(tab, 1);
    // Holds on to the cell across the next flip, which takes it out of the grid, so that its
    // pending restart can still be asked about.
    const auto kept = cell(tab, 0);
    EXPECT_TRUE(kept->picture().restartPending());
    flip(tab, 1);
    EXPECT_FALSE(kept->picture().restartPending());
}

TEST_F(ChampionShopTabTest, HoveringAPictureShowsTheTipOfItsKindInTheWebBuildOnly) {
    table({{"equipments", equipment(5000, 5)}, {"blessings", items(6000, 1, 5)}, {"chests", items(1000, 1, 5)}});
    // A small layout with just the text fields of the tip panel, since this test reads the title
    // and no other part of the look.
    Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI><ItemTipPanel><text name='titleText'/><text name='levelText'/><text name='placeText'/>"
        u"<text name='effectsText'/><text name='introductionText'/></ItemTipPanel></GameUI>");
    auto tab = shown();
    ASSERT_EQ(tab->itemList()->numChildren(), 3);
    using game::module::gameUI::ItemTipPanel;
    // Sorted: the chest, the equipment, the blessing. Only the chest goes through the item filler
    // (which keeps the item); the equipment and the blessing fill the title their own ways.
    struct Seen {
        // Stays 0 when the tip was filled without storing an item, which is how the ways of
        // filling are told apart.
        std::uint32_t item;
        std::string title;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 3; ++i) {
        // The tip panel is shared between the cells. Without this reset the chest's item would
        // still be in it when the equipment is hovered, and would be taken for the equipment's
        // own.
        if (ItemTipPanel::exists()) ItemTipPanel::existing()->obj = rt::null;
        cell(tab, i)->iconImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        const auto& tip = ItemTipPanel::existing();
        ASSERT_TRUE(tip);
        const auto item = tip->obj.as<game::vo::item::ItemBasicVO>();
        // Read while the tip is still up, before the MOUSE_OUT that follows.
        seen.push_back({item ? item->item_id : 0, tip->titleText->rt::TextField::text().toUtf8()});
        cell(tab, i)->iconImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    }
    ASSERT_EQ(seen.size(), 3u);
    // Only the chest leaves its item in the panel. The equipment and the blessing give 0, so their
    // titles are what shows that their tips were filled.
    EXPECT_EQ(seen[0].item, 1000u);
    EXPECT_EQ(seen[1].item, 0u);
    EXPECT_EQ(seen[2].item, 0u);
    EXPECT_NE(seen[1].title.find("E"), std::string::npos) << seen[1].title;
    EXPECT_NE(seen[2].title.find("T6000"), std::string::npos) << seen[2].title << ": the blessing's title from its id alone";
    closed();
    // Dropped so that the window and its cells are built again with the device flag already set.
    rt::Singletons::drop<KuafuShop>();
    // On the device the cells report no hovering (their own buttons show the tips).
    game::common::AppConfig::isApp() = true;
    tab = shown();
    bool reported = false;
    // This listener writes to a local variable through a reference, so it has to be removed before
    // the test returns.
    tab->itemList()->addEventListener(game::components::velmarComponents::events::ListEvent::ITEM_ROLL_OVER, this, u"hover", [&](rt::Event&) { reported = true; });
    cell(tab, 0)->iconImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(reported);
    tab->itemList()->removeEventListener(game::components::velmarComponents::events::ListEvent::ITEM_ROLL_OVER, this, u"hover");
    // The flag is static and would carry over into later tests, which expect the web build's
    // behaviour.
    game::common::AppConfig::isApp() = false;
}

}  // namespace
