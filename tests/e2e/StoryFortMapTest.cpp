// The story fort map end to end: from the home harbour's HUD the story window, story 1's row
// opens the fort map; the bundled server's fort list shows fort1 and fort2 (fort3 hidden); a
// click on fort2 fills the target column; the reward chest plays the treasure movie, whose click
// takes the chest and leaves the chest to buy in the top bar; the first cell's attack link goes
// through the story cool-down's offer and sends the attack, whose reply is kept for the movie
// player.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/story/Story.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/story/StoryTab.h"
#include "game/module/story/TargetItem.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::story::Story;
using game::module::story::TargetItem;
using testsupport::LocalServer;
using testsupport::namePath;

class StoryFortMapTest : public BundledClientFixture {};

TEST_F(StoryFortMapTest, TheFortMapRevealsSelectsTakesTheChestAndAttacks) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = rt::Stage::getInstance()->input();

    // The story window and story 1's row.
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.copyBtn");
    using game::module::storyWindow::StoryWindow;
    ASSERT_TRUE(settle([&] { return StoryWindow::exists() && StoryWindow::existing()->mainStoryTab() &&
                                    StoryWindow::existing()->mainStoryTab()->list(); }));
    auto row = rt::as<game::module::story::StoryItem>(StoryWindow::existing()->mainStoryTab()->list()->getChildByName(u"storyItem1"));
    ASSERT_TRUE(row);
    ASSERT_TRUE(settle([&] { return row->storyImage->buttonMode() && rt::Http::activeTransfers() == 0; }));
    advance(1000);
    input.clickOn(namePath(*row->storyImage));

    // The scene, its data and the reveal.
    const auto& story = game::model::StoryModelLocator::getInstance()->story;
    ASSERT_TRUE(settle([&] { return Story::exists() && Story::existing()->stage() && story->storyFortsList() &&
                                    story->storyFortsList()->length() == 2; }));
    auto scene = Story::existing();
    EXPECT_EQ(count(server, "story/getdata"), 1u);
    // The reply echoes the story id the server was sent.
    EXPECT_EQ(story->storyFortsList()->get(0).as<game::vo::story::FortsVO>()->story_id, 1u);
    ASSERT_TRUE(scene->getStoryMC());
    auto fort1 = scene->getFortByName(u"fort1"), fort2 = scene->getFortByName(u"fort2"), fort3 = scene->getFortByName(u"fort3");
    ASSERT_TRUE(fort1 && fort2 && fort3);
    ASSERT_TRUE(settle([&] { return fort1->alpha() == 1 && fort2->alpha() == 1 && scene->selectFortsId() != 0; }));
    EXPECT_TRUE(fort1->visible());
    EXPECT_TRUE(fort2->visible());
    EXPECT_FALSE(fort3->visible());
    EXPECT_NE(namePath(*scene->targetList).indexOf(u"story.targetList"), -1) << namePath(*scene->targetList).toUtf8();

    // fort2's targets in the column.
    advance(1000);
    input.clickOn(namePath(*fort2));
    ASSERT_TRUE(settle([&] { return scene->currentFortId == 2; }));
    ASSERT_EQ(scene->targetList->data()->length(), 2);
    auto first = rt::as<TargetItem>(scene->targetList->getChildByName(u"targetItem0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data().as<game::vo::story::TargetVO>()->target_id, 3u);

    // The reward chest: the treasure movie, its click takes the chest, the chest to buy follows.
    ASSERT_TRUE(scene->chestBox());
    EXPECT_TRUE(scene->chestBox()->getChildByName(u"story.icon.RewardChest"));
    EXPECT_NE(namePath(*scene->chestBox()).indexOf(u"storyTopBar.chestBox"), -1);
    input.clickOn(namePath(*scene->chestBox()));
    ASSERT_TRUE(settle([&] { return scene->chestMc->stage() != nullptr; }));
    advance(500);
    input.clickOn(namePath(*scene->chestMc));
    ASSERT_TRUE(settle([&] { return count(server, "story/take_story_chest") == 1; }));
    auto vo = game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(1))
                  .as<game::vo::story::StorySimpleVO>();
    ASSERT_TRUE(settle([&] { return vo->story_chest_state && vo->story_chest_state->reward_chest_taked; }));
    ASSERT_TRUE(settle([&] { return scene->chestBox() && scene->chestBox()->getChildByName(u"story.icon.BuyChest"); }));
    ASSERT_TRUE(settle([&] { return !scene->chestMc->stage(); }));

    // The first cell's attack: the story cool-down's offer, then the attack with is_tail false.
    advance(1000);
    input.clickOn(namePath(*first->attackBtn));
    auto offer = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(settle([&] { return (offer = game::module::gameUI::BuyCDPanel::existing()) && offer->isShow(); }));
    input.clickOn(namePath(*offer->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "story/attack") == 1; }));
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    ASSERT_TRUE(settle([&] { return movies->data().isObject(); }));
    const auto& kept = game::model::StoryModelLocator::getInstance()->responesData;
    EXPECT_EQ(rt::toString(rt::getProperty(kept, u"battle_id")), u"story-1-1");
    EXPECT_EQ(rt::toString(rt::getProperty(movies->data(), u"battle_id")), u"story-1-1");
    EXPECT_FALSE(first->_is_tail);
}

}  // namespace
