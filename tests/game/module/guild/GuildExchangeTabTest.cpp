// The guild shop: the offer from the static tables (the groups in their order, books and
// potentials by their features), twelve a page with the last page kept in range, the member's
// score against the price, the confirmation and the request, and the rows' colours and
// blessing glows (a missing glow falls back to the white one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/events/guild/GuildExchangeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildExchangeItem.h"
#include "game/module/guild/GuildExchangeTab.h"
#include "game/module/guild/GuildSkins.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::guild::GuildExchangeItem;
using game::module::guild::GuildExchangeTab;
namespace FN = game::module::feature;
namespace guild_events = game::events::guild;

// Builds the inside of a JSON list without its brackets, so that several calls can be joined with
// commas; table() adds the brackets. items(7000, 2, 50) yields ids 7000 and 7001, titled T7000 and
// T7001, both priced 50. A count of 0 gives an empty string.
std::string items(int first, int count, int price, int rare = 2) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (out.empty() ? "" : ",") + std::string(R"({"item_id": )") + std::to_string(first + i) +
               R"(, "name": "p", "title": "T)" + std::to_string(first + i) + R"(", "rare": )" + std::to_string(rare) +
               R"(, "exchange_require_score": )" + std::to_string(price) + "}";
    return out;
}

// A test feeds the shop in three steps: table() rebuilds the static items, features() decides
// which groups are open, and score() sets the member's role. After that shown() opens the window
// on the shop tab. Requests are collected in `sent`, and confirmations are found on the top layer
// by alert() and pressed by answer().
class GuildExchangeTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        testsupport::defineGuildScrollBar();
        // The two glow views differ in width on purpose, 50 for white and 40 for green, so a test
        // can tell from the width which one a row received. No views for other rarities are
        // defined here, which is what makes the fallback observable.
        defineSymbols(R"([
          {"name": "church.itemBackView", "kind": "MovieClip", "bounds": [0, 0, 50, 50]},
          {"name": "church.WhiteView", "kind": "MovieClip", "bounds": [0, 0, 50, 50],
           "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 50, 50]}]},
          {"name": "church.GreenView", "kind": "MovieClip", "bounds": [0, 0, 40, 40],
           "children": [{"name": "mc1", "type": "MovieClip", "bounds": [0, 0, 40, 40]}]}])");
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><npc name='npc_guild'/><guildExchangeTab>"
            u"<text style='gameTextField' name='haveFragmentText'/>"
            u"<button style='button1' name='backBtn'/><button style='button1' name='guildScoreBtn'/>"
            u"<itemList property='{\"x\":20,\"y\":40}'><iconImg property='{\"x\":27,\"y\":5}'/>"
            u"<scoreIcon property='{\"x\":20,\"y\":80}'/>"
            u"<text style='gameTextField' name='nameText' property='{\"y\":60,\"width\":100}'/>"
            u"<text style='gameTextField' name='needFragmentText' property='{\"x\":40,\"y\":80,\"width\":60}'/>"
            u"<button style='button1' name='exChangeBtn' property='{\"x\":25,\"y\":100}'/></itemList>"
            u"<listPage property='{\"x\":250,\"y\":310}'/><scoreIcon property='{\"x\":20,\"y\":10}'/>"
            u"</guildExchangeTab></Guild>");
        setText("3000004", "Spend ");
        setText("3000005", "on ");
        setText("3000137", "Not enough score");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100, "multiline": true}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // Both optional groups are open by default; tests about the features narrow this before
        // they open the window.
        features(true, true);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        channel->addEventListener(guild_events::GuildExchangeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("exchange " + std::to_string(static_cast<guild_events::GuildExchangeEvent&>(e).item_id));
        });
        // Information requests land in the same vector as the exchanges, so a test that compares
        // `sent` exactly has to clear it after opening the window.
        channel->addEventListener(guild_events::GetGuildInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("info"); });
    }
    // The listeners capture `this`, so they have to leave the shared channel before the fixture is
    // destroyed, under the key they were added with.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GuildExchangeEvent::EVENT_ID, guild_events::GetGuildInfoEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // The four guild features are open in any case. FLEET_CAPTAIN stands for the books and
    // PARTNER_POTENTIAL for the potentials. The call replaces the earlier set of features, which
    // is how a later call can take a group away again.
    static void features(bool books, bool potentials) {
        std::vector<int> shows{FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
                               FN::FeatureName::GUILD_SKILLS};
        if (books) shows.push_back(FN::FeatureName::FLEET_CAPTAIN);
        if (potentials) shows.push_back(FN::FeatureName::PARTNER_POTENTIAL);
        open(shows, {});
    }
    // The static item tables, each a JSON list body keyed by its group.
    void table(const std::vector<std::pair<std::string, std::string>>& groups) {
        std::string body;
        // Groups are written in the order the caller gives, so a caller can shuffle them to show
        // that the shop's order does not come from the table.
        for (const auto& [group, list] : groups) body += (body.empty() ? "" : ",") + ("\"" + group + "\": [" + list + "]");
        rt::Singletons::drop<game::common::StaticData>();  // the tables are built once per instance
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json("{" + body + "}");
        // The instance was dropped above, so this call creates a new one. The JSON has to be in
        // place first, or the new tables would be built without the groups of this test.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    // Puts a new role object through the setter, as a reply would, instead of changing the current
    // one. An open tab learns of the score through that setter.
    static void score(std::uint32_t value) {
        auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
        role->guild_id = u"g1";
        role->score = value;
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(role);
    }
    // The returned tab belongs to the Guild singleton. Closing and opening again therefore keeps
    // the tab's state, such as the current page, unless the test drops that singleton.
    rt::Ref<GuildExchangeTab> shown() {
        auto w = game::module::guild::Guild::instance();
        ui->openWindow(w, WindowName::GUILD_EXCHANGE_TAB);
        advance(1000);
        return rt::as<GuildExchangeTab>(w->panel());
    }
    void closed() {
        ui->closeAllWindow();
        advance(1000);
    }
    // The index counts rows on the current page, not items in the whole offer. A page flip makes
    // new rows, so a row has to be fetched again afterwards.
    static rt::Ref<GuildExchangeItem> row(const rt::Ref<GuildExchangeTab>& tab, std::int32_t i) {
        return rt::as<GuildExchangeItem>(tab->itemList()->getChildAt(i));
    }
    // Searches from the topmost child down and skips an alert that has left the stage, so an
    // answered confirmation is not returned in place of a new one. Gives null when none is open,
    // which the tests read as "not asked".
    rt::Ref<game::components::Alert> alert() {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i)); a && a->stage()) return a;
        return nullptr;
    }
    // Finds the button by its label, so the order of the buttons does not matter. The alert must
    // not be null. A missing button is recorded as a failure, but the test goes on.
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
    // Counts the notice on show as well as the queue, so compare it with a value taken just before
    // the action and before time is advanced.
    static std::size_t notices() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    std::vector<std::string> sent;
};

TEST_F(GuildExchangeTabTest, TheOfferGoesTwelveAPage) {
    struct Case {
        int count, pages, lastRows;
    };
    // The counts sit on the page borders: 12 items fill one page, 13 need a second holding 13 - 12
    // = 1 row, and 25 need a third holding 25 - 24 = 1 row.
    for (const Case& c : std::vector<Case>{{12, 1, 12}, {13, 2, 1}, {25, 3, 1}}) {
        SCOPED_TRACE(c.count);
        // Items without a price are not offered.
        table({{"stuffs", items(7000, c.count, 50) + "," + items(7900, 3, 0)}});
        auto tab = shown();
        // The three items priced 0 are in the table too, so a length equal to the count shows that
        // they were left out.
        EXPECT_EQ(tab->offer()->length(), c.count);
        EXPECT_EQ(tab->listPage()->pageNum(), c.pages);
        EXPECT_EQ(tab->itemList()->numChildren(), std::min(c.count, 12));
        // The flip event is dispatched on the pager itself, so the test does not depend on where
        // its buttons lie.
        tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, c.pages));
        EXPECT_EQ(tab->itemList()->numChildren(), c.lastRows);
        tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 1));
        closed();
        // Without the drop the next case would get the same window with the pager of this one. It
        // comes after closed(), when the window is no longer open.
        rt::Singletons::drop<game::module::guild::Guild>();
    }
    // Nothing priced: an empty list, the pager as it was.
    table({{"stuffs", items(7000, 3, 0)}});
    auto tab = shown();
    EXPECT_EQ(tab->offer()->length(), 0);
    EXPECT_EQ(tab->itemList()->numChildren(), 0);
}

TEST_F(GuildExchangeTabTest, TheGroupsComeInOrderAndBooksAndPotentialsFollowTheirFeatures) {
    // The groups are deliberately listed out of the expected order. The insert at position 1
    // places the extra field just after the opening brace, giving {"place": "WEAPON", "item_id":
    // 5000, ...}; it reaches the first item of a list alone, which is enough here as the list has
    // one.
    table({{"potentials", items(9200, 1, 5)}, {"books", items(9100, 1, 5)}, {"chests", items(1000, 1, 5)},
           {"stuffs", items(7000, 1, 5)}, {"blessings", items(6000, 1, 5)},
           {"equipments", items(5000, 1, 5).insert(1, R"("place": "WEAPON", )")}});
    for (const auto& [books, potentials, ids] : std::vector<std::tuple<bool, bool, std::vector<std::uint32_t>>>{
             {true, true, {5000, 6000, 7000, 1000, 9100, 9200}},
             {false, true, {5000, 6000, 7000, 1000, 9200}},
             {true, false, {5000, 6000, 7000, 1000, 9100}},
         }) {
        // The tables stay the same for all three cases. Only the features change, so a group that
        // disappears was filtered when the tab opened, not when the tables were built.
        features(books, potentials);
        auto tab = shown();
        std::vector<std::uint32_t> offered;
        for (int i = 0; i < tab->offer()->length(); ++i)
            offered.push_back(tab->offer()->getValueByIndex(i).as<game::vo::item::ItemBasicVO>()->item_id);
        EXPECT_EQ(offered, ids);
        closed();
    }
}

TEST_F(GuildExchangeTabTest, APageBeyondTheNewCountShowsTheLastPage) {
    // Twelve stuffs and one potential make 13 items, so page 2 exists and holds just the
    // potential.
    table({{"stuffs", items(7000, 12, 5)}, {"potentials", items(9200, 1, 5)}});
    auto tab = shown();
    ASSERT_EQ(tab->listPage()->pageNum(), 2);
    tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    closed();
    // The Guild window is not dropped, so its pager still stands on page 2 while the offer shrinks
    // to 12 items and one page. Without a correction to page 1 the list would start at the
    // thirteenth item and be empty.
    features(true, false);  // the potentials go
    tab = shown();
    EXPECT_EQ(tab->listPage()->pageNum(), 1);
    EXPECT_EQ(tab->listPage()->currentPage(), 1);
    EXPECT_EQ(tab->itemList()->numChildren(), 12);
}

TEST_F(GuildExchangeTabTest, TheScoreDecidesBetweenTheNoticeAndTheConfirmation) {
    table({{"stuffs", items(7000, 1, 50)}});
    struct Case {
        bool hasRole;
        std::uint32_t score;
        bool asked;
    };
    // The price is 50: a score of exactly 50 is enough, 49 is one short, and a player without a
    // role gets the notice as well.
    for (const Case& c : std::vector<Case>{{true, 50, true}, {true, 49, false}, {false, 0, false}}) {
        SCOPED_TRACE(c.score);
        if (c.hasRole)
            score(c.score);
        else
            game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
        auto tab = shown();
        if (c.hasRole) {
            EXPECT_EQ(tab->haveFragmentText->text(), rt::numberToString(c.score));
        }
        // Opening the window may itself have sent a request, which must not count as a result of
        // the press.
        sent.clear();
        const auto before = notices();
        input().clickOn(*row(tab, 0)->exChangeBtn);
        auto a = alert();
        EXPECT_EQ(static_cast<bool>(a), c.asked);
        EXPECT_EQ(notices(), before + (c.asked ? 0 : 1));
        if (a) {
            answer(a, false);
            EXPECT_EQ(sent, std::vector<std::string>{}) << "a cancelled confirmation sends nothing";
            // The cancel has closed the first alert, so the press has to raise a second one.
            // Accepting that one must send a single exchange with the item's id.
            input().clickOn(*row(tab, 0)->exChangeBtn);
            answer(alert(), true);
            EXPECT_EQ(sent, std::vector<std::string>{"exchange 7000"});
        }
        closed();
    }
    // The exchange reply's role shows the lowered score.
    score(50);
    auto tab = shown();
    // The tab is already open, so this checks the redraw on a new role, not the text set at
    // opening.
    score(20);
    EXPECT_EQ(tab->haveFragmentText->text(), u"20");
}

TEST_F(GuildExchangeTabTest, TitlesTakeTheirRarityColourAndBlessingsTheirGlow) {
    // The last argument is the rarity. The blessings use 7, 2 and 3 to reach the white glow, the
    // green glow and one without a view; the stuffs use 0, 1 and 5 for the title colours.
    table({{"stuffs", items(7000, 1, 5, 0) + "," + items(7001, 1, 5, 1) + "," + items(7002, 1, 5, 5)},
           {"blessings", items(6000, 1, 5, 7) + "," + items(6001, 1, 5, 2) + "," + items(6002, 1, 5, 3)}});
    auto tab = shown();
    using game::module::guild::GuildExchangeItem;
    const auto expected = [](int rare) { return game::vo::item::ItemBasicVO::rareColorString(rare); };
    EXPECT_EQ(GuildExchangeItem::titleColor(0), u"000000");
    EXPECT_EQ(GuildExchangeItem::titleColor(1), u"000000");
    EXPECT_EQ(GuildExchangeItem::titleColor(5), expected(5));
    // Blessings come first: rarity 7, 2 and 3 (whose glow is missing); the stuffs have none.
    std::vector<double> glows;
    for (int i = 0; i < tab->itemList()->numChildren(); ++i) {
        // A row without a glow is recorded as width 0, which keeps the list aligned with the rows.
        const auto& glow = row(tab, i)->picture().glow();
        glows.push_back(glow ? glow->width() : 0);
    }
    EXPECT_EQ(glows, (std::vector<double>{50, 40, 50, 0, 0, 0})) << "white, green, white for the missing one";
    EXPECT_NE(row(tab, 3)->nameText->htmlText().toUtf8().find("000000"), std::string::npos) << "rarity 0 in black";
    // The icon stays on top of the back and the glow.
    const auto icon = row(tab, 0)->iconImg;
    // The three children are the back, the glow and the loader for the picture. The loader has to
    // be last, because later children are drawn over earlier ones.
    EXPECT_EQ(icon->numChildren(), 3);
    EXPECT_TRUE(rt::as<game::components::GameLoader>(icon->getChildAt(icon->numChildren() - 1)));
    // A glow's restart waits after the row is drawn and is cancelled when the row goes.
    tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 1));
    // The reference keeps the row alive after the list has let it go, so its cancelled timer can
    // still be examined. No time passes between the flip and the check, so the restart is still
    // pending.
    const auto kept = row(tab, 0);
    EXPECT_TRUE(kept->picture().restartPending());
    // Flipping to the page already shown is enough to rebuild the rows.
    tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 1));
    EXPECT_FALSE(kept->parent()) << "a new page makes new rows";
    EXPECT_FALSE(kept->picture().restartPending());
}

TEST_F(GuildExchangeTabTest, HoveringAPictureShowsTheItemsTipForEachKind) {
    table({{"equipments", items(5000, 1, 5).insert(1, R"("place": "WEAPON", )")}, {"blessings", items(6000, 1, 5)},
           {"stuffs", items(7000, 1, 5)}, {"chests", items(1000, 1, 5)}});
    auto tab = shown();
    ASSERT_EQ(tab->itemList()->numChildren(), 4);
    using game::module::gameUI::ItemTipPanel;
    // The equipment and the blessing go to their own tips; the others are shown as items.
    const auto shownId = [](int) -> std::uint32_t {
        const auto item = ItemTipPanel::existing()->obj.as<game::vo::item::ItemBasicVO>();
        return item ? item->item_id : 0;
    };
    // In the order of the rows: equipment, blessing, stuff, chest.
    const std::uint32_t ids[] = {0, 0, 7000, 1000};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto r = row(tab, i);
        r->iconImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        ASSERT_TRUE(ItemTipPanel::existing()) << "the item's tip";
        EXPECT_EQ(shownId(i), ids[i]);
        // Ends this hover before the next row's begins, as a real pointer would.
        r->iconImg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    }
}

}  // namespace
