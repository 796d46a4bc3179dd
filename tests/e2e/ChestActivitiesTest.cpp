// The chest and uncharted activities end to end: the bundled client reaches the main city with a
// bare HUD; after the first reply since the HUD exists the column shows both icons (the login
// information runs both games and carries the chest record, 2 of 3). A tap on the chest icon asks
// for the offer, whose panel shows the purchases left and the price; its OK sends the purchase,
// whose reply leaves 1 of 3 and lowers the role's gold; the second leaves none, and the next offer
// cannot be confirmed. A tap on the uncharted icon asks for the entry record, whose panel's
// button closes it and enters.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/WorldGames.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::chest::ChestActivityPanel;
using game::module::gameUI::worldActivity::chest::UnchartedActivityPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class ChestActivitiesRoadTest : public BundledClientFixture {};

TEST_F(ChestActivitiesRoadTest, TheChestIconSellsAChestAndTheUnchartedIconEnters) {
    // The day opens the uncharted waters too.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kUncharted});
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto form = game::module::gameUI::FCMView::existing();
    EXPECT_FALSE(form && form->stage()) << "no anti-addiction form on a bare HUD";
    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settle([&] {
        const auto& chest = column->icon(ActivityList::Icon::chest);
        const auto& uncharted = column->icon(ActivityList::Icon::uncharted);
        return chest && chest->visible() && uncharted && uncharted->visible() && column->stage() &&
               rt::Http::activeTransfers() == 0;
    })) << "both icons show (and the start's requests are answered, so no earlier role lands after the purchase)";
    auto& input = player();
    const auto& main = game::model::MainModelLocator::getInstance();

    // The chest: the offer's panel with the purchases left and the price; OK buys one.
    ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
    input.clickOn(namePath(*hud) + u"._activityList.chest.activity");
    ASSERT_TRUE(settle([] {
        const auto panel = ChestActivityPanel::existing();
        return panel && panel->isShow() && panel->stage();
    })) << "the offer's panel opens";
    EXPECT_EQ(count(server, "assistant/get_game_chests"), 1u);
    auto chest = ChestActivityPanel::existing();
    EXPECT_EQ(chest->timesText->htmlText(), u"2 / 3");
    EXPECT_EQ(chest->require_golds, 50u);
    EXPECT_EQ(chest->goldText1->text(), u"50");
    ASSERT_TRUE(chest->okBtn && chest->okBtn->enabled());
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*chest->okBtn));
    ASSERT_TRUE(settle([&] {
        const auto& record = main->coolDown->chest_game();
        return count(server, "assistant/take_game_chests") == 1 && record && record->tokens == 1 &&
               rt::Http::activeTransfers() == 0;
    })) << "the purchase is sent and its reply lands";
    EXPECT_FALSE(chest->isShow()) << "closed by the confirmation";
    EXPECT_EQ(main->main->role()->gold, 450);

    // The next offer shows what is left; the last purchase leaves none, and the offer after it
    // cannot be confirmed.
    const auto offer = [&](std::size_t n) {
        ASSERT_TRUE(settle([&] { return !chest->stage(); }));
        input.clickOn(namePath(*hud) + u"._activityList.chest.activity");
        ASSERT_TRUE(settle([&] {
            return count(server, "assistant/get_game_chests") == n && chest->isShow() && rt::Http::activeTransfers() == 0;
        }));
    };
    offer(2);
    EXPECT_EQ(chest->timesText->htmlText(), u"1 / 3");
    input.clickOn(namePath(*chest->okBtn));
    ASSERT_TRUE(settle([&] {
        const auto& record = main->coolDown->chest_game();
        return count(server, "assistant/take_game_chests") == 2 && record && record->tokens == 0 &&
               rt::Http::activeTransfers() == 0;
    }));
    EXPECT_EQ(main->main->role()->gold, 400);
    offer(3);
    EXPECT_EQ(chest->timesText->htmlText(), u"0 / 3");
    EXPECT_FALSE(chest->okBtn->enabled());
    input.clickOn(namePath(*chest->okBtn));
    advance(1000);
    ASSERT_TRUE(settle([] { return rt::Http::activeTransfers() == 0; }));
    EXPECT_EQ(count(server, "assistant/take_game_chests"), 2u) << "no purchase without one left";
    EXPECT_TRUE(chest->isShow());
    input.clickOn(namePath(*chest->cancelBtn));
    ASSERT_TRUE(settle([&] { return !chest->isShow(); }));

    // The uncharted waters: the entry record's panel; its button closes it and enters.
    ASSERT_TRUE(settle([&] { return !chest->stage(); }));
    input.clickOn(namePath(*hud) + u"._activityList.uncharted.activity");
    ASSERT_TRUE(settle([] {
        const auto panel = UnchartedActivityPanel::existing();
        return panel && panel->isShow() && panel->stage();
    })) << "the entry record's panel opens";
    EXPECT_EQ(count(server, "assistant/get_game_uncharted"), 1u);
    auto uncharted = UnchartedActivityPanel::existing();
    EXPECT_NE(uncharted->timesText->htmlText().indexOf(u"2 / 3"), -1) << uncharted->timesText->htmlText().toUtf8();
    EXPECT_EQ(uncharted->titleText->htmlText(), u"Sail into the fog bank while the event runs.");
    input.clickOn(namePath(*uncharted->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "assistant/enter_uncharted") == 1; })) << "the entry is sent";
    EXPECT_FALSE(uncharted->isShow());
}

}  // namespace
