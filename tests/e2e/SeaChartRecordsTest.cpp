// The sea chart's operation records end to end (the application build, as the headless client
// is): from the home harbour the bottom bar's sea-chart button opens the chart, whose harbour
// list brings the trade routes, the equities and (in this copy of the content) a live boss; the
// records panel shows on the chart, expandBtn opens its lists, the trade records list the valid
// routes (the check box) or all, the investment records leave the boss's harbour out, and the
// first record's automatic trade button sends "navigate/auto_trade", whose reply rebuilds the
// list with the new profit, shows the new coins on the role panel and the trade cool-down on the
// panel's cool-down line; a confirmed delete lists the routes without the first. And the city's
// square, whose geyser comes from the city library.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/common/SceneName.h"
#include "game/components/Alert.h"
#include "game/components/CheckBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/mainCity/BuildingInfo.h"
#include "game/module/mainCity/BuildingItem.h"
#include "game/module/mainCity/MainCity.h"
#include "game/module/navigate/ExchangeRecordItem.h"
#include "game/module/navigate/InvestRecordItem.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/module/navigate/NavigateInvestRecordsInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/GameFormat.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/common/MapWheel.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "e2e/BundledClient.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::navigate::ExchangeRecordItem;
using game::module::navigate::InvestRecordItem;
using game::module::navigate::NavigateOperationRecordsInfo;
using game::vo::discover::TradeSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class SeaChartRecordsTest : public BundledClientFixture {
protected:
    // The rows of a list that show a value of type T, in row order.
    template <class Row, class T>
    static std::vector<rt::Ref<Row>> rowsOf(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<rt::Ref<Row>> out;
        if (!list || !list->parent()) return out;
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto r = rt::as<Row>(list->getChildAt(i)); r && r->data().template as<T>()) out.push_back(r);
        return out;
    }
    // The shown alert on the stage, or null.
    static rt::Ref<game::components::Alert> findAlert(rt::DisplayObjectContainer& in) {
        for (int i = in.numChildren() - 1; i >= 0; --i) {
            const auto child = in.getChildAt(i);
            if (auto a = rt::as<game::components::Alert>(child); a && a->stage()) return a;
            if (auto c = rt::as<rt::DisplayObjectContainer>(child))
                if (auto a = findAlert(*c)) return a;
        }
        return nullptr;
    }
    static std::vector<std::string> profits(const std::vector<rt::Ref<ExchangeRecordItem>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r->profitText->text().toUtf8());
        return out;
    }
};

TEST_F(SeaChartRecordsTest, TheRecordsPanelListsTheHarbourListAndItsAutomaticTradeLands) {
    testsupport::ContentCopy content;
    content.replace("server/replies/navigate/get_harbors.json", "\"champion\":",
                    "\"boss\": {\"boss_id\": 1, \"level\": 10, \"harbor_id\": 4, \"life\": 4000, \"total_life\": 5000, "
                    "\"left_seconds\": 600},\n  \"champion\":");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && testsupport::wheelZooms(); }));
    ASSERT_TRUE(bar->theaterBtn && bar->theaterBtn->stage());
    input.clickOn(namePath(*bar->theaterBtn));

    const auto chartScene = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
    rt::Ref<NavigateOperationRecordsInfo> records;
    ASSERT_TRUE(settle([&] {
        const auto chart = game::module::navigate::Navigate::existing();
        records = chart ? rt::as<NavigateOperationRecordsInfo>(chart->nori()) : nullptr;
        const auto world = game::module::world::WorldManager::existing();
        return main->nowScene() == chartScene && records && records->stage() && records->visible() &&
               main->validTradesVO() && world && !game::common::Common::isZooming();
    })) << "the records panel on the chart, with the harbour list's routes";
    EXPECT_FALSE(records->listsVisible()) << "the lists start closed";
    EXPECT_EQ(main->cargo_spaces, 20u);

    input.clickOn(namePath(*records->expandBtn));
    ASSERT_TRUE(records->listsVisible()) << "expandBtn opens both lists";
    const auto& trades = records->neri();
    EXPECT_TRUE(trades->checkBox->selected()) << "no new route waits: the valid routes";
    auto rows = rowsOf<ExchangeRecordItem, TradeSimpleVO>(trades->list());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0]->purchaseHarborText->htmlText().indexOf(u"Lisbon"), -1);
    EXPECT_NE(rows[0]->sellHarborText->htmlText().indexOf(u"Seville"), -1);
    EXPECT_EQ(rows[0]->commoditiesText->text(), u"Port wine Salt ");
    EXPECT_EQ(profits(rows), std::vector<std::string>{"240"});

    // Docked with its records shown, the application's panel opens on the first tap anywhere on
    // it (its touch area lies over the lists): the player opens it, then taps the box.
    if (const auto& area = records->mask(); area && area->visible()) {
        input.clickOn(namePath(*area));
        ASSERT_TRUE(settle([&] { return !area->visible(); })) << "the opened panel takes taps on its lists";
    }
    input.clickOn(namePath(*trades->checkBox));
    rows = rowsOf<ExchangeRecordItem, TradeSimpleVO>(trades->list());
    EXPECT_FALSE(trades->checkBox->selected());
    EXPECT_EQ(profits(rows), (std::vector<std::string>{"240", "-35"})) << "all routes, the loss with its sign";

    // The investments: the boss's harbour (Porto) has no row; the largest holding first. Only the
    // rows in the list's view (and one more) are made; its down arrow brings the others.
    const auto& investments = records->niri();
    std::map<std::int32_t, rt::Ref<InvestRecordItem>> made;
    for (int step = 0; step < 10; ++step) {
        const auto shown = rowsOf<InvestRecordItem, game::vo::discover::DiscoverSimpleHarborVO>(investments->list());
        EXPECT_LE(shown.size(), 88u / 22 + 2) << "the rows of the 88-pixel view";
        for (const auto& r : shown) made.emplace(r->index, r);
        const auto& scroll = investments->scrollBar;
        if (!scroll->scrollBar->visible()) break;
        const auto before = scroll->scrolled();
        input.clickOn(namePath(*scroll->down()));
        if (scroll->scrolled() == before) break;
    }
    std::vector<rt::Ref<InvestRecordItem>> invest;
    for (const auto& [index, r] : made) invest.push_back(r);
    std::vector<std::string> harbours, totals;
    for (const auto& r : invest) {
        harbours.push_back(r->data().as<game::vo::discover::DiscoverSimpleHarborVO>()->title.toUtf8());
        totals.push_back(r->totalText->text().toUtf8());
    }
    EXPECT_EQ(harbours,
              (std::vector<std::string>{"Seville", "Lisbon", "Tunis", "Cadiz", "Malaga", "Valencia", "Far Cove", "Kraken Bay"}));
    EXPECT_EQ(totals, (std::vector<std::string>{"2.5%", "1%", "0%", "0%", "0%", "0%", "0%", "0%"}));
    ASSERT_FALSE(invest.empty());
    EXPECT_EQ(invest[0]->investEquityText->text(), u"1.5%");
    EXPECT_EQ(invest[0]->challengeEquityText->text(), u"1%");

    // The first record's automatic trade: both cool-downs let it go at once.
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    const auto coins = hud->getRoleInfo()->coins;
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->text(), game::utils::GameFormat::getMyriadNumber2(12000));
    ASSERT_TRUE(rows[0]->coinImg && rows[0]->coinImg->stage());
    input.clickOn(namePath(*rows[0]->coinImg));
    ASSERT_TRUE(settle([&] {
        const auto valid = rt::as<game::vo::discover::TradesVO>(main->validTradesVO());
        const auto first = valid && valid->trades->length() ? valid->trades->get(0).as<TradeSimpleVO>() : nullptr;
        return count(server, "navigate/auto_trade") == 1 && first && first->profit == 480;
    })) << "the automatic trade's reply in validTradesVO";
    const auto valid = rt::as<game::vo::discover::TradesVO>(main->validTradesVO());
    const auto first = valid->trades->get(0).as<TradeSimpleVO>();
    EXPECT_EQ(first->purchase_harbor_id, 1u) << "the first record's route was sent";
    EXPECT_EQ(first->sell_harbor_id, 2u);
    rows = rowsOf<ExchangeRecordItem, TradeSimpleVO>(trades->list());
    EXPECT_EQ(profits(rows), (std::vector<std::string>{"480", "-35"})) << "the rebuilt list, still all routes";
    EXPECT_EQ(main->role()->coins, 12480);
    EXPECT_EQ(coins->text(), game::utils::GameFormat::getMyriadNumber2(12480)) << "the role panel's new coins";
    // The reply's trade cool-down: the HUD's count-down posts it to the panel's cool-down line.
    const auto& coolDowns = game::model::MainModelLocator::getInstance()->coolDown;
    ASSERT_TRUE(coolDowns && coolDowns->exchange());
    EXPECT_EQ(coolDowns->exchange()->bound_time, 1800u);
    ASSERT_TRUE(settle([&] { return trades->leftTime > 0 && trades->leftTime <= 600; })) << trades->leftTime;
    EXPECT_EQ(trades->cdStyle(), u"style2") << "below the bound time";
    EXPECT_NE(trades->exchangeTokenCdText->text().indexOf(game::common::lang(u"1500125")), -1);

    // Deleting the first record asks first; confirmed, the reply lists the routes without it.
    rows = rowsOf<ExchangeRecordItem, TradeSimpleVO>(trades->list());
    ASSERT_FALSE(rows.empty());
    input.clickOn(namePath(*rows[0]->deleteBtn));
    rt::Ref<game::components::Alert> alert;
    ASSERT_TRUE(settle([&] {
        alert = findAlert(*rt::Stage::getInstance());
        return alert && alert->flagCont()->getChildByName(u"btn0");
    })) << "the confirmation";
    EXPECT_EQ(count(server, "navigate/delete_history"), 0u) << "only asked";
    input.clickOn(namePath(*alert->flagCont()->getChildByName(u"btn0")));
    ASSERT_TRUE(settle([&] {
        return count(server, "navigate/delete_history") == 1 &&
               profits(rowsOf<ExchangeRecordItem, TradeSimpleVO>(trades->list())) == std::vector<std::string>{"-35"};
    })) << "the list without the deleted route";
}

// The bundled city's square: its geyser is cut from the city library's strip (3000 x 400 in
// cells of 200 x 200) and, in the application build, paused.
TEST_F(SeaChartRecordsTest, TheCitysGeyserIsCutFromTheLibrarysStripAndPaused) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto city = rt::as<game::module::mainCity::MainCity>(game::common::UIManager::getInstance()->iMainCity());
    ASSERT_TRUE(city && city->buildingInfo());
    ASSERT_TRUE(settle([&] { return city->buildingInfo()->getChildByName(u"5") != nullptr; }));
    const auto square = rt::as<game::module::mainCity::BuildingItem>(city->buildingInfo()->getChildByName(u"5"));
    ASSERT_TRUE(square && square->geyserMc());
    EXPECT_EQ(square->geyserMc()->totalFrames(), 30);
    EXPECT_TRUE(square->geyserMc()->paused());
    EXPECT_FALSE(square->mouseEnabled());
}

}  // namespace
