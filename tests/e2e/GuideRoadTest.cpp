// The new-player guide end to end with the bundled guide document: the login names task 1, whose
// target tab is the task window's main tab; in the city (already the target scene) the guide's
// arrow stands at the task window's opener, the HUD's task button. The player opens the window
// there, hands task 1 in and closes the window; the hand-in's reply names task 2, whose target
// is the story window's tab, and once the window is closed the arrow stands at the story
// window's opener.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/guide/Guide.h"
#include "game/module/guide/GuideArrow2.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/Task.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::guide::Guide;
using game::module::task::Task;
using testsupport::LocalServer;
using testsupport::namePath;

class GuideRoadTest : public BundledClientFixture {
protected:
    // The name of the placement the overlay shows ("" before it exists or without one).
    static rt::String shownPlacement() {
        const auto guide = Guide::existing();
        return guide && guide->guidePositionVO() ? guide->guidePositionVO()->name : rt::String(u"");
    }
};

TEST_F(GuideRoadTest, TheArrowLeadsToTheTaskButtonAndAfterTheHandInToTheStoryButton) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    EXPECT_EQ(main->taskID(), 1) << "the login names the guided task";

    // In the city, the target scene: the arrow at the task window's opener.
    ASSERT_TRUE(settle([&] { return shownPlacement() == u"taskWindow"; }));
    const auto guide = Guide::existing();
    ASSERT_TRUE(guide->guideArrow2());
    EXPECT_TRUE(guide->guideArrow2()->visible()) << "a vertical arrow pointing down";
    const auto button = hud->getBottomPointById(8, true);
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(guide->guideArrow2()->x(), button->x - game::common::CommonNew::gameStageX())
        << "over the task button";

    // The player follows it: the task window, the hand-in, the close button.
    auto& input = rt::Stage::getInstance()->input();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] { return Task::exists() && Task::existing()->panel(); }));
    const auto window = Task::existing();
    const auto tab = window->getMainTaskTab();
    ASSERT_TRUE(settle([&] { return tab->submitBtn && tab->submitBtn->visible() && tab->submitBtn->enabled(); }));
    input.clickOn(namePath(*tab->submitBtn));
    ASSERT_TRUE(settle([&] { return count(server, "tasks/submit") == 1 && main->taskID() == 2; }));

    ASSERT_TRUE(window->closeBtn());
    input.clickOn(namePath(*window->closeBtn()));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
    ASSERT_TRUE(settle([&] { return shownPlacement() == u"storyWindow"; }));
    EXPECT_TRUE(guide->guideArrow2()->visible());
    const auto story = hud->getBottomPointById(7, true);
    ASSERT_TRUE(story);
    EXPECT_DOUBLE_EQ(guide->guideArrow2()->x(), story->x - game::common::CommonNew::gameStageX())
        << "over the story button";
}

}  // namespace
