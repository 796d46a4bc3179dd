// A task text's link end to end: the HUD's task button opens the task window on task 1, whose
// description links its story ("The first voyage"); a press and release on the linked word asks
// for story 1's forts for the link, and the reply selects the story, closes the window and opens
// the story scene of story 1, whose fort map shows the forts the scene's own request reveals.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/story/Story.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/Task.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::task::Task;
using testsupport::LocalServer;
using testsupport::namePath;

class TaskLinkTest : public BundledClientFixture {};

TEST_F(TaskLinkTest, TheStoryLinkOfATaskOpensTheStorySceneOfItsStory) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();

    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.taskBtn");
    ASSERT_TRUE(settle([&] { return Task::exists() && Task::existing()->panel(); }));
    const auto tab = Task::existing()->getMainTaskTab();
    const auto& main = game::model::TaskModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return main->selectedTask() && main->selectedTask()->task_id == 1 && rt::Http::activeTransfers() == 0; }));
    advance(1000);

    // The description shows the story's word as a link, the detail the harbour's; neither shows
    // a link mark.
    const auto description = tab->descriptionText;
    ASSERT_TRUE(description);
    // The first unit under a link, and the link's text.
    int at = -1;
    for (int i = 0; i < description->length() && at < 0; ++i)
        if (!description->linkAt(i).isEmpty()) at = i;
    ASSERT_GE(at, 0) << description->htmlText().toUtf8();
    EXPECT_EQ(description->linkAt(at), u"event:showLinkGuidestory_1_The first voyage");
    // The words as drawn (the runtime field's plain text).
    EXPECT_EQ(description->rt::TextField::text(), u"Start the story The first voyage.");
    EXPECT_EQ(tab->introText->rt::TextField::text(), u"Set sail for Seville on the world map.");
    EXPECT_NE(tab->introText->htmlText().indexOf(u"event:showLinkGuideharbor_2_Seville"), -1)
        << tab->introText->htmlText().toUtf8();

    // A press and release on the word.
    const auto box = description->getCharBoundaries(at + 2);
    ASSERT_TRUE(box);
    const rt::Point point = description->localToGlobal(rt::Point(box->x + box->width / 2, box->y + box->height / 2));
    const std::size_t before = count(server, "story/getdata");
    input.press(point.x, point.y);
    input.release(point.x, point.y);
    ASSERT_TRUE(settle([&] { return count(server, "story/getdata") > before; }));

    // After the reply: the story selected, the window closed, story 1's scene shown.
    using game::module::story::Story;
    const auto& model = game::model::MainModelLocator::getInstance();
    ASSERT_TRUE(settle([&] { return Story::exists() && Story::existing()->stage() && model->currentStoryID == 1; }));
    ASSERT_TRUE(model->main->selectStory());
    EXPECT_EQ(model->main->selectStory()->story_id, 1u);
    EXPECT_FALSE(Task::existing() && Task::existing()->stage()) << "the task window is closed";
    EXPECT_EQ(game::module::task::TaskGuideManager::getInstance()->storyId, 0u);

    // The scene's own request reveals its forts.
    const auto& story = game::model::StoryModelLocator::getInstance()->story;
    ASSERT_TRUE(settle([&] { return story->storyFortsList() && story->storyFortsList()->length() > 0 && rt::Http::activeTransfers() == 0; }));
    auto scene = Story::existing();
    ASSERT_TRUE(scene->getStoryMC());
    // The replies echo the story id the server was sent.
    EXPECT_EQ(story->storyFortsList()->get(0).as<game::vo::story::FortsVO>()->story_id, 1u);
    EXPECT_EQ(count(server, "story/getdata"), before + 2) << "the link's request, then the scene's";
    auto fort1 = scene->getFortByName(u"fort1"), fort2 = scene->getFortByName(u"fort2"), fort3 = scene->getFortByName(u"fort3");
    ASSERT_TRUE(fort1 && fort2 && fort3);
    ASSERT_TRUE(settle([&] { return fort1->alpha() == 1 && fort2->alpha() == 1 && fort3->alpha() == 1; }));
    EXPECT_TRUE(fort1->visible());
    EXPECT_TRUE(fort2->visible());
    EXPECT_TRUE(fort3->visible()) << "the second answer opens fort3";
}

}  // namespace
