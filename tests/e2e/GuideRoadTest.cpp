// The new-player guide end to end with the bundled guide document: the login names task 1, whose
// target tab is the task window's main tab; in the city (already the target scene) the guide's
// arrow stands at the task window's opener, the HUD's task button. The player opens the window
// there, hands task 1 in and closes the window; the hand-in's reply names task 2, whose target
// is the story window's tab, and once the window is closed the arrow stands at the story
// window's opener. The player opens the story window: once the story list has come the arrow
// stands at the newest story's row; the player opens that story: once its forts have come the
// arrow stands at the newest target's fort, and after a click on the fort at the target's cell.
// Each step waits for its reply before the clock runs on.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/guide/Guide.h"
#include "game/module/guide/GuideArrow1.h"
#include "game/module/guide/GuideArrow2.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/module/story/Story.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryTab.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/ShareFeedPanel.h"
#include "game/module/task/Task.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::guide::Guide;
using game::module::guide::GuideStoryManager;
using game::module::story::Story;
using game::module::story::StoryItem;
using game::module::storyWindow::StoryWindow;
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
    // The caption text id of the arrow the overlay shows ("" without one).
    static rt::String shownText() {
        const auto guide = Guide::existing();
        return guide && guide->guidePositionVO() ? guide->guidePositionVO()->arrowTextID : rt::String(u"");
    }
    // The shown arrow stands at the stage point p (less the game area's offset).
    static void expectArrowAt(const rt::Ref<rt::Point>& p) {
        ASSERT_TRUE(p);
        const auto shown = Guide::existing()->guidePositionVO();
        // The placement holds whole pixels.
        EXPECT_NEAR(shown->arrowX, p->x - game::common::CommonNew::gameStageX(), 1);
        EXPECT_NEAR(shown->arrowY, p->y - game::common::CommonNew::gameStageY(), 1);
    }
};

TEST_F(GuideRoadTest, TheArrowLeadsFromTheTaskButtonThroughTheHandInToTheNewestStorysTarget) {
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
    auto& input = player();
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

    // The hand-in's feed offers its sharing panel over the HUD: the player closes it and lets the
    // reward go.
    using game::module::task::ShareFeedPanel;
    ASSERT_TRUE(ShareFeedPanel::exists() && ShareFeedPanel::existing()->stage() && ShareFeedPanel::existing()->closeBtn());
    input.clickOn(namePath(*ShareFeedPanel::existing()->closeBtn()));
    rt::Ref<game::components::Button> giveUp;
    ASSERT_TRUE(settle([&] { return static_cast<bool>(giveUp = testsupport::shownAlertButton(game::components::Alert::OK())); }));
    input.clickOn(namePath(*giveUp));
    ASSERT_TRUE(settle([&] { return !ShareFeedPanel::existing()->stage(); }));

    // The story window: once the story list has come, the arrow at the newest story's row.
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.copyBtn");
    const auto& stories = game::model::StoryModelLocator::getInstance()->story;
    ASSERT_TRUE(settle([&] { return count(server, "story/get_stories") == 1 && stories->storyListStatesDict; }));
    EXPECT_EQ(GuideStoryManager::getInstance()->newStoryId, 1u);
    ASSERT_TRUE(settle([&] { return shownText() == u"040231"; })) << shownText().toUtf8();
    ASSERT_TRUE(StoryWindow::exists());
    const auto row = rt::as<StoryItem>(StoryWindow::existing()->mainStoryTab()->list()->getChildByName(u"storyItem1"));
    ASSERT_TRUE(row);
    expectArrowAt(StoryWindow::existing()->getItemPointById(1));

    // Story 1: once its forts have come, the arrow at the newest target's fort...
    ASSERT_TRUE(settle([&] { return row->storyImage->buttonMode() && rt::Http::activeTransfers() == 0; }));
    input.clickOn(namePath(*row->storyImage));
    ASSERT_TRUE(settle([&] { return count(server, "story/getdata") == 1 && Story::exists() && Story::existing()->stage() &&
                                    stories->storyFortsList(); }));
    const auto scene = Story::existing();
    const std::uint32_t newest = GuideStoryManager::getInstance()->newTargetId;
    const auto target = game::common::StaticData::getInstance()->storyTargetStaticData()->getValueByKey(
        rt::Value(newest)).as<game::vo::story::TargetVO>();
    ASSERT_TRUE(target) << "the newest target is a known one: " << newest;
    EXPECT_EQ(target->story_id, 1u);
    const auto fort = scene->getFortsById(target->fort_id);
    ASSERT_TRUE(fort);
    ASSERT_TRUE(settle([&] { return fort->visible() && fort->alpha() == 1; }));
    ASSERT_TRUE(settle([&] { return shownText() == u"040232"; })) << shownText().toUtf8();
    advance(1000);
    expectArrowAt(scene->getFortsPointById(target->fort_id));

    // ...and after a click on it at its target cell.
    input.clickOn(namePath(*fort));
    ASSERT_TRUE(settle([&] { return scene->currentFortId == target->fort_id && shownText() == u"040233"; }))
        << shownText().toUtf8();
    EXPECT_TRUE(guide->guideArrow1() && guide->guideArrow1()->visible()) << "a horizontal arrow";
    expectArrowAt(scene->getTargetPointById(newest));
}

}  // namespace
