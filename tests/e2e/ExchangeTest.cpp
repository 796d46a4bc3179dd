// The exchange end to end: the bundled client reaches the main city, the HUD's market button
// opens the exchange window on its trading tab with the bundled server's market, a touch on the
// first harbour goods box stages a purchase, and the deal comes back as the model's exchange
// information with the bought line on the cargo page. The trade information tab sorts the
// harbours by the cargo cell tapped and the close button closes the window; the popular tab's
// purchase button buys the activity's goods. In the application build the hot-goods title, on
// its two lines, ends above the trends list's scroll bar: each takes the taps on its own box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/ExchangeInformationTab.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/exchange/MarketItem.h"
#include "game/module/exchange/MarketTab.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/navigate/Navigate.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::exchange::Exchange;
using testsupport::LocalServer;
using testsupport::namePath;

class ExchangeTest : public BundledClientFixture {
protected:
    static rt::Ref<game::vo::exchange::CargolItemVO> modelLine(std::uint32_t id) {
        const auto info = game::model::MainModelLocator::getInstance()->main->exchangeInfoVO();
        const auto cargo = info ? info->cargoes() : nullptr;
        for (std::size_t i = 0; cargo && i < cargo->length(); ++i)
            if (auto l = cargo->get(i).as<game::vo::exchange::CargolItemVO>(); l && l->id == id) return l;
        return nullptr;
    }
    // "id x amount" of each cargo line, in order.
    static std::vector<std::string> lines(const rt::Value& cargo) {
        std::vector<std::string> out;
        const auto list = cargo.as<rt::Array>();
        for (std::size_t i = 0; list && i < list->length(); ++i)
            out.push_back(std::to_string(rt::toUint32(rt::getProperty(list->get(i), u"id"))) + " x " +
                          std::to_string(rt::toInt32(rt::getProperty(list->get(i), u"amount"))));
        return out;
    }
    static rt::Value scripted(const std::string& action) {
        return rt::JSON::parse(std::string_view(testsupport::readFileBytes(
            testsupport::bundledContent() / ("server/replies/" + action + ".json"))));
    }
    // The window's tab button named name; null when its bar has none.
    static rt::Ref<game::components::TabButton> tabButton(const char16_t* name) {
        for (const auto& b : Exchange::instance()->tabBtnBar()->list())
            if (b->name() == name) return b;
        return nullptr;
    }
};

TEST_F(ExchangeTest, TheMarketButtonOpensTheTradingTabAndADealComesBackInTheCargo) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;

    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar());
    const auto bar = hud->getBottomBar();
    ASSERT_TRUE(bar->transactionBtn);
    auto& input = player();
    // The HUD's market button by its name path under the HUD's layer.
    const std::string hudPath = namePath(*hud).toUtf8();
    ASSERT_EQ(hudPath.substr(hudPath.rfind('.') + 1), "gameUI");
    input.clickOn(rt::String::fromUtf8(hudPath + ".bottomBar.cityLayer.transactionBtn"));

    ASSERT_TRUE(settle([] {
        if (!Exchange::exists()) return false;
        const auto tab = Exchange::instance()->exchangeTab();
        return tab && tab->stage() && tab->goodsBoxes().size() == 6 && tab->shipBoxes().size() == 6;
    }));
    const auto tab = Exchange::instance()->exchangeTab();
    EXPECT_EQ(tab->name(), u"exchangeTab");
    // The market's refresh line: its text, a space, the time left.
    ASSERT_TRUE(tab->_refreshLeftTimeText->visible());
    EXPECT_TRUE(std::regex_match(tab->_refreshLeftTimeText->text().toUtf8(), std::regex("Market refresh in [0-9]{2}:[0-9]{2}")))
        << tab->_refreshLeftTimeText->text().toUtf8();
    const auto& first = tab->goodsBoxes()[0];
    const std::uint32_t goodsId = first->getData()->id;
    const std::int64_t offered = first->getData()->max_quantity - first->getData()->quantity;
    ASSERT_GT(offered, 0);
    const auto boxPath = namePath(*first).toUtf8();
    EXPECT_NE(boxPath.find("exchangeTab._harborGoods."), std::string::npos) << boxPath;
    input.clickOn(rt::String::fromUtf8(boxPath + ".skin"));
    ASSERT_EQ(tab->buyArray().size(), 1u);
    EXPECT_EQ(tab->buyArray()[0]->amount, offered);
    ASSERT_TRUE(tab->_dealOkbtn && tab->_dealOkbtn->enabled());
    input.clickOn(namePath(*tab->_dealOkbtn));

    // The trade reply's cargo, as the bundled server scripts it.
    const auto reply = rt::JSON::parse(std::string_view(testsupport::readFileBytes(
        testsupport::bundledContent() / "server/replies/exchange/trade.json")));
    std::int32_t scripted = -1;
    const auto lines = rt::getProperty(reply, u"cargoes").as<rt::Array>();
    for (std::size_t i = 0; lines && i < lines->length(); ++i)
        if (rt::toUint32(rt::getProperty(lines->get(i), u"id")) == goodsId)
            scripted = rt::toInt32(rt::getProperty(lines->get(i), u"amount"));
    ASSERT_GT(scripted, 0);
    ASSERT_TRUE(settle([&] {
        const auto line = modelLine(goodsId);
        return line && line->amount == scripted;
    }));
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "exchange/trade"), 1);
    EXPECT_TRUE(tab->buyArray().empty());
    bool shown = false;
    for (const auto& box : tab->shipBoxes())
        if (box->getData() && box->getData()->id == goodsId && box->getData()->amount == scripted && !box->getData()->staged)
            shown = true;
    EXPECT_TRUE(shown) << "the bought line on the cargo page";
}

TEST_F(ExchangeTest, TheOneClickTradesComeBackAsTheServersCargoAndCoins) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openTradingTab());
    const auto tab = Exchange::instance()->exchangeTab();
    const auto& main = game::model::MainModelLocator::getInstance()->main;

    const std::vector<std::pair<rt::Ref<game::components::Button>, std::string>> cases = {
        {tab->_allSellBtn, "exchange/auto_sell"},
        {tab->_allPurchaseBtn, "exchange/auto_purchase"},
        {tab->_autoExchangeBtn, "exchange/auto_trade"},
    };
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    for (const auto& [button, action] : cases) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(button && button->visible());
        const auto reply = scripted(action);
        const auto expected = lines(rt::getProperty(reply, u"cargoes"));
        const double coins = rt::toNumber(rt::getProperty(rt::getProperty(reply, u"role"), u"coins"));
        const auto before = server.gameActions();
        player().clickOn(namePath(*button));
        ASSERT_TRUE(settle([&] {
            const auto info = main->exchangeInfoVO();
            return info && lines(rt::Value(info->cargoes())) == expected && main->role() && main->role()->coins == coins;
        })) << "cargo and coins as the reply has them";
        const auto after = server.gameActions();
        EXPECT_EQ(std::count(after.begin(), after.end(), action) - std::count(before.begin(), before.end(), action), 1);
        std::vector<std::string> page;
        for (const auto& box : tab->shipBoxes())
            if (box->getData()) page.push_back(std::to_string(box->getData()->id) + " x " + std::to_string(box->getData()->amount));
        const std::vector<std::string> firstPage(expected.begin(), expected.begin() + std::min<std::size_t>(6, expected.size()));
        EXPECT_EQ(page, firstPage) << "the cargo page";
    }
}

TEST_F(ExchangeTest, TheTrendsAndTheTradeInformationTabsShowTheServersMarket) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openTradingTab());
    const auto window = Exchange::instance();
    auto& input = player();

    // Trends: one row per soared goods and per slumped category, in the order the reply first names them.
    const auto trendsButton = tabButton(u"exchangeMarketTab");
    ASSERT_TRUE(trendsButton);
    input.clickOn(namePath(*trendsButton));
    const auto market = window->marketTab();
    auto ids = [](const std::vector<rt::Ref<game::module::exchange::MarketItem>>& rows, const char16_t* key) {
        std::vector<std::uint32_t> out;
        for (const auto& r : rows) out.push_back(rt::toUint32(rt::getProperty(r->getData(), key)));
        return out;
    };
    ASSERT_TRUE(settle([&] { return market->stage() && market->soaredRows().size() == 4; }));
    EXPECT_EQ(ids(market->soaredRows(), u"id"), (std::vector<std::uint32_t>{101, 104, 108, 106}));
    EXPECT_EQ(ids(market->slumpRows(), u"category_id"), (std::vector<std::uint32_t>{2, 3, 1}));

    // Trade information: the three harbours by their price of the first cargo goods (102: 75, 60, 25).
    const auto infoButton = tabButton(u"exchangeInformationTab");
    ASSERT_TRUE(infoButton);
    input.clickOn(namePath(*infoButton));
    const auto information = window->exchangeInformationTab();
    auto order = [&] {
        std::vector<std::uint32_t> out;
        const auto& list = information->_hirborList;
        if (!list || !list->parent() || !list->data()) return out;
        const auto arr = list->data()->arr();
        for (std::size_t i = 0; i < arr->length(); ++i)
            out.push_back(arr->get(i).as<game::vo::exchange::ExchangeInformationSimpleVO>()->harbor_id);
        return out;
    };
    ASSERT_TRUE(settle([&] { return order().size() == 3; }));
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{2, 4, 3}));
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "exchange/get_market"), 1);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "exchange/get_info"), 1);

    // A tap on the sixth cargo cell sorts the harbours by that goods (109: 45, 40, 30).
    const auto& cargo = information->_shipList;
    ASSERT_EQ(cargo->numChildren(), 7);
    input.clickOn(namePath(*cargo->getChildAt(5)));
    ASSERT_TRUE(settle([&] { return order() == std::vector<std::uint32_t>{4, 2, 3}; }));

    // The window's close button, beside the hot-goods marker, closes the exchange.
    input.clickOn(namePath(*window->closeBtn()));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
}

TEST_F(ExchangeTest, ThePopularTabsPurchaseButtonBuysTheActivitysGoods) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openTradingTab());
    const auto window = Exchange::instance();
    const auto tab = window->popularsTab();
    const auto popular = tabButton(u"popularsTab");
    ASSERT_TRUE(popular && popular->visible()) << "the bundled player has the popular goods open";
    player().clickOn(namePath(*popular));
    ASSERT_TRUE(settle([&] {
        return tab->stage() && count(server, "exchange/get_populars") == 1u && rt::Http::activeTransfers() == 0 &&
               tab->_allPurchaseBtn->visible();
    })) << "the purchase view of the activity in the fleet's harbour";
    // The activity's ranking shows, and the reply's world games keep the login's: the HUD's boss
    // icon stays.
    const auto rank = testsupport::findIn<game::module::exchange::PopulerRankItem>(tab->_list);
    ASSERT_TRUE(rank && rank->visible()) << "the ranking's first row";
    EXPECT_EQ(rank->nameText->rt::TextField::text(), u"Marisol");
    EXPECT_EQ(rank->quantityText->rt::TextField::text(), u"120");
    const auto boss = hudView()->getActivityList()->bossActivity();
    EXPECT_TRUE(boss && boss->visible()) << "the boss icon after the popular goods reply";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    player().clickOn(namePath(*tab->_allPurchaseBtn));
    const auto expected = lines(rt::getProperty(scripted("exchange/auto_purchase"), u"cargoes"));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] {
        const auto info = main->exchangeInfoVO();
        return count(server, "exchange/auto_purchase") == 1u && info && lines(rt::Value(info->cargoes())) == expected;
    })) << "the cargo as the purchase's reply has it";
}

TEST_F(ExchangeTest, TheHotGoodsTitleEndsAboveTheTrendsListsUpArrow) {
    // In the application build the hot-goods title, wrapped on two lines, stands just above the
    // soared list's scroll bar: a tap on the up arrow's top scrolls the list back, a tap on the
    // title's last row right above the arrow opens the sea chart toward the wanted goods' harbour.
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openTradingTab());
    const auto window = Exchange::instance();
    ASSERT_TRUE(window->_hotSprit->visible() && window->titleTxt->numLines() == 2)
        << "the bundled market's hot goods, wanted in another harbour: " << window->titleTxt->text().toUtf8();
    EXPECT_EQ(window->titleTxt->showText(), window->titleTxt->text()) << "both lines show whole in the title's box";
    const auto trends = tabButton(u"exchangeMarketTab");
    ASSERT_TRUE(trends);
    player().clickOn(namePath(*trends));
    const auto market = window->marketTab();
    ASSERT_TRUE(settle([&] { return market->stage() && market->soaredRows().size() == 4; }));
    const auto& bar = market->upScrollbar;
    ASSERT_TRUE(bar->scrollBar->visible()) << "four rows run past the list's height";
    const auto list = bar->displaySprite();
    const double top = list->y();
    player().clickOn(namePath(*bar->down()));
    ASSERT_LT(list->y(), top) << "the down arrow scrolls the list";

    const auto* stage = rt::Stage::getInstance().get();
    const auto arrow = bar->up()->getBounds(stage);
    const double x = arrow.x + arrow.width / 2;
    player().click(x, arrow.y + 1);
    EXPECT_EQ(list->y(), top) << "the tap on the up arrow's top scrolls the list back";

    const auto title = window->titleTxt->getBounds(stage);
    ASSERT_GT(x, title.x);
    ASSERT_LT(x, title.x + title.width);
    player().click(x, title.y + title.height - 1);
    EXPECT_TRUE(settle([] { return game::module::navigate::Navigate::exists(); })) << "the up arrow took the title's tap";
}

}  // namespace
