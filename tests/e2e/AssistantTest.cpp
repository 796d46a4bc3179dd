// The assistant end to end: the HUD's assistant button opens the window on the daily tasks,
// which ask "assistant/get_data" and show its points after their caption, the bar and the
// chests; the 2 of 3 task's redeem icon opens the payment, whose OK redeems the offer's
// category; the reply's finished task stands among the finished ones at the end of the list with
// 3 / 3 and the finished icon, and the bar shows the reply's points. The back button below the
// list closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Caption.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentRedeemEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/assistent/AssistentActivityItem.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/assistent/AssistentTab.h"
#include "game/module/gameUI/GameUI.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::assistent::Assistent;
using game::module::assistent::AssistentItem;
using testsupport::LocalServer;
using testsupport::namePath;

class AssistantTest : public BundledClientFixture {};

TEST_F(AssistantTest, TheAssistantButtonOpensTheDailyTasksAndARedeemFinishesTheTask) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::string> redeemed;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_ASSISTENT);
    auto token = channel->addEventListener(game::events::assistent::AssistentRedeemEvent::EVENT_ID, [&](rt::Event& e) {
        if (auto r = dynamic_cast<game::events::assistent::AssistentRedeemEvent*>(&e)) redeemed.push_back(r->category.toUtf8());
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.haituBtn");
    ASSERT_TRUE(settle([&] { return Assistent::exists() && Assistent::existing()->panel(); }));
    const auto window = Assistent::existing();
    const auto tab = window->assistentTab();
    EXPECT_EQ(window->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));
    const auto& vo = game::model::AssistentModelLocator::getInstance()->assistentVO;
    ASSERT_TRUE(settle([&] { return count(server, "assistant/get_data") == 1 && tab->list() && tab->list()->getChildByName(u"task202"); }));
    const auto row = rt::as<AssistentItem>(tab->list()->getChildByName(u"task202"));
    ASSERT_TRUE(row && row->redeemIcon && row->redeemIcon->visible());
    EXPECT_EQ(row->completeText->text(), u"2 / 3");
    EXPECT_EQ(tab->list()->getChildIndex(row), 2) << "after the 10 and the 9 of 12 tasks";
    const auto linked = rt::as<AssistentItem>(tab->list()->getChildByName(u"task201"));
    ASSERT_TRUE(linked);
    EXPECT_GE(linked->titleText->htmlText().indexOf(u"875d38"), 0) << "the unfinished task's link colour";
    // The reply's points after their caption, the bar at their share of the highest chest's, and
    // the chests at 20 (taken), 50 and 100 (not reached).
    ASSERT_TRUE(settle([&] { return tab->activityText->text() == u"45" && tab->chests().size() == 3u; }));
    EXPECT_EQ(e2e::captionLeftOf(*tab->activityText), "Today's activity");
    EXPECT_EQ(tab->activityProcessBG->currentFrame(), 45);
    const auto chests = tab->chests();
    EXPECT_TRUE(chests[0]->openChestBtn->visible() && !chests[0]->chestBtn->visible()) << "taken";
    for (const auto& chest : {chests[1], chests[2]})
        EXPECT_TRUE(chest->chestBtn->visible() && chest->chestBtn->filters()->length() == 1) << "grey, not reached";

    input.clickOn(namePath(*row->redeemIcon));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    input.clickOn(namePath(*game::module::PayPanel::existing()->okBtn));
    EXPECT_EQ(redeemed, std::vector<std::string>{"daily_202"});
    ASSERT_TRUE(settle([&] {
        const auto tasks = vo->assistentTaskHashMap();
        const auto task = tasks ? tasks->getValueByKey(rt::Value(202u)).as<game::vo::assistent::AssistentTaskVO>() : nullptr;
        return count(server, "assistant/redeem") == 1 && task && task->completes == 3;
    }));
    ASSERT_TRUE(settle([&] { return tab->list() && tab->list()->parent() && tab->list()->getChildByName(u"task202"); }));
    const auto finished = rt::as<AssistentItem>(tab->list()->getChildByName(u"task202"));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->completeText->text(), u"3 / 3");
    EXPECT_TRUE(finished->statusIcon->visible());
    EXPECT_FALSE(finished->redeemIcon->visible()) << "its offer is gone";
    EXPECT_GE(tab->list()->getChildIndex(finished), tab->list()->numChildren() - 2) << "among the finished at the end";
    EXPECT_EQ(tab->activityText->text(), u"55");
    EXPECT_EQ(tab->activityProcessBG->currentFrame(), 55);
    input.clickOn(namePath(*tab->backBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
    channel->removeEventListener(game::events::assistent::AssistentRedeemEvent::EVENT_ID, token);
}

}  // namespace
