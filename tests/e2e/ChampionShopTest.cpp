// The champion window end to end: on the bundled content in Chinese (the English content hides the
// points button) the role panel unfolds from the head picture and its points button opens the
// champion shop on its shop tab, which shows the "kuafu/get_shops" balance; exchanging the iron
// chest is confirmed, "kuafu/exchange" goes with its id and the reply's points become the model's
// balance and the tab's. The glory tab then shows the scripted ranking with its last contest
// chosen and its champion featured, and its link asks "kuafu/get_history" for that contest, whose
// bracket ends with the same champion; back on the shop tab its back button closes the window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/TabButton.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/events/kuafu/KuafuGetHistoryEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/kuafushop/ChampionListTab.h"
#include "game/module/kuafushop/ChampionShopTab.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/module/kuafushop/KuafuShopItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace {

using game::common::WindowName;
using game::components::Alert;
using game::module::kuafushop::ChampionListTab;
using game::module::kuafushop::ChampionShopTab;
using game::module::kuafushop::KuafuShop;
using game::module::kuafushop::KuafuShopItem;
using testsupport::LocalServer;
using testsupport::namePath;

class ChampionShopTest : public BundledClientFixture {
protected:
    // The OK button of the alert on show (null without one).
    static rt::Ref<game::components::Button> alertOk() { return testsupport::shownAlertButton(Alert::OK()); }
};

TEST_F(ChampionShopTest, ThePointsButtonOpensTheShopWhereAnExchangeLowersTheBalance) {
    LocalServer server(bundledServer());
    auto client = start(server, [](client::Settings& s) { s.language = "zh_cn"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);

    // The role panel: unfolded from the head picture, then its points button.
    const auto roleInfo = hud->getRoleInfo();
    ASSERT_TRUE(roleInfo && roleInfo->roleHead && roleInfo->pointBtn);
    EXPECT_EQ(namePath(*roleInfo->pointBtn).toUtf8().substr(namePath(*hud).length()), ".roleInfo.roleInfoView.pointBtn");
    input.clickOn(namePath(*roleInfo->roleHead));
    advance(1000);
    ASSERT_TRUE(roleInfo->pointBtn->visible());
    input.clickOn(namePath(*roleInfo->pointBtn));
    ASSERT_TRUE(settle([&] { return KuafuShop::exists() && rt::as<ChampionShopTab>(KuafuShop::existing()->panel()); }));
    const auto window = KuafuShop::existing();
    const auto shop = rt::as<ChampionShopTab>(window->panel());
    ASSERT_TRUE(settle([&] { return shop->curPointsText->text() == u"120"; }));
    EXPECT_EQ(count(server, "kuafu/get_shops"), 1u);
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->championPoint, 120);
    ASSERT_GT(shop->itemList()->numChildren(), 0);

    std::string sent;
    auto shopChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_KUAFUSHOP);
    shopChannel->addEventListener(game::events::kuafu::KuafuExchangeEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        sent = "exchange " + std::to_string(static_cast<game::events::kuafu::KuafuExchangeEvent&>(e).item_id);
    });
    const auto chest = testsupport::cellOf<KuafuShopItem>(*shop->itemList(), [](const rt::Value& v) {
        const auto item = v.as<game::vo::item::ItemBasicVO>();
        return item && item->item_id == 1002;
    });
    ASSERT_TRUE(chest);
    input.clickOn(namePath(*chest->exChangeBtn));
    ASSERT_TRUE(settle([&] { return alertOk() != nullptr; }));
    // The confirmation: spend the price, get the item.
    const auto item = chest->data().as<game::vo::item::ItemBasicVO>();
    const auto alert = testsupport::findIn<Alert>(rt::Stage::getInstance());
    ASSERT_TRUE(item && alert && alert->text());
    EXPECT_EQ(alert->text()->rt::TextField::text().replaceAll(u"\r", u"").replaceAll(u"\n", u""),
              u"花费" + rt::numberToString(item->exchange_require_points) + u"获得" + item->title);
    input.clickOn(namePath(*alertOk()));
    ASSERT_TRUE(settle([&] { return count(server, "kuafu/exchange") == 1; }));
    EXPECT_EQ(sent, "exchange 1002");
    ASSERT_TRUE(settle([&] { return shop->curPointsText->text() == u"90"; }));
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->championPoint, 90);
    shopChannel->removeEventListener(game::events::kuafu::KuafuExchangeEvent::EVENT_ID, this, u"e2e");

    // The glory tab: the ranking and the last contest, whose matches the link asks for.
    int asked = -1;
    auto mainChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    mainChannel->addEventListener(game::events::kuafu::KuafuGetHistoryEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        asked = static_cast<game::events::kuafu::KuafuGetHistoryEvent&>(e).gid;
    });
    const auto gloryButton = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), WindowName::KUAFU_CHAMPIONLIST_TAB);
    ASSERT_TRUE(gloryButton);
    input.clickOn(namePath(*gloryButton));
    ASSERT_TRUE(settle([&] { return rt::as<ChampionListTab>(window->panel()) != nullptr; }));
    const auto glory = rt::as<ChampionListTab>(window->panel());
    ASSERT_TRUE(settle([&] { return glory->list()->numChildren() == 16 && glory->historyBox()->length() == 3; }));
    EXPECT_EQ(count(server, "kuafu/glory_history"), 1u);
    EXPECT_EQ(glory->historyBox()->selectedIndex(), 2);
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->historyTitle, glory->historyBox()->selectedLabel());
    EXPECT_EQ(glory->pname->text(), u"Nat Pike[S1]") << "the featured champion, the bracket's winner";
    input.clickOn(namePath(*glory->matchlink));
    ASSERT_TRUE(settle([&] { return count(server, "kuafu/get_history") == 1; }));
    EXPECT_EQ(asked, 103);
    mainChannel->removeEventListener(game::events::kuafu::KuafuGetHistoryEvent::EVENT_ID, this, u"e2e");

    // The reply's finished bracket shows in the match view under the chosen contest's title.
    using game::module::gameUI::worldActivity::interservice::KuafuViewMatchPanel;
    ASSERT_TRUE(settle([&] {
        const auto view = KuafuViewMatchPanel::existing();
        return view && view->stage() && view->championitem && !view->championitem->nameTxt()->text().isEmpty();
    })) << "the match view opens with its champion";
    const auto view = KuafuViewMatchPanel::existing();
    EXPECT_EQ(view->activityTimeTxt->text(), glory->historyBox()->selectedLabel());
    EXPECT_TRUE(view->championitem->nameTxt()->text().contains(u"Nat Pike")) << "the hall of glory's first";
    ASSERT_EQ(view->teamTxt(0).size(), 16u);
    for (const auto& team : view->teamTxt(0)) EXPECT_FALSE(team->nameTxt()->text().isEmpty());

    // The match view closed, the shop tab's back button, at the tab's bottom right, closes the window.
    input.clickOn(namePath(*view->closeBtn()));
    ASSERT_TRUE(settle([&] { return !view->stage(); }));
    const auto shopButton =
        testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), WindowName::KUAFU_CHAMPIONSHOP_TAB);
    ASSERT_TRUE(shopButton);
    input.clickOn(namePath(*shopButton));
    ASSERT_TRUE(settle([&] { return window->panel() == shop && shop->backBtn->stage(); }));
    input.clickOn(namePath(*shop->backBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
}

}  // namespace
