// The miracle catalogue end to end: from the HUD's achievement button the achievements window
// opens; the "findingTab" tab button shows the catalogue, which asks for "mailbox/findings" and
// shows the scripted classes under "All", the complete one first and chosen with its reward
// button. Its click takes the reward ("mailbox/finding_reward"): the class is marked rewarded in
// the model and the button is gone. A tap on another class row chooses that class, and the back
// button under the class picture closes the window.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/achievement/finding/FindingItem.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "game/utils/IHashMap.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::achievement::Achievement;
using game::module::achievement::finding::FindingItem;
using testsupport::LocalServer;
using testsupport::namePath;

class MiracleCatalogueTest : public BundledClientFixture {};

TEST_F(MiracleCatalogueTest, TheCompleteClassShowsAndItsRewardIsTaken) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = openAchievements();
    ASSERT_TRUE(window);
    const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), u"findingTab");
    ASSERT_TRUE(button && button->visible());
    EXPECT_EQ(button->name(), u"findingTab");
    input.clickOn(namePath(*button));
    const auto tab = window->findingTab();
    const auto& vo = game::model::InformationModelLocator::getInstance()->findingVO;
    ASSERT_TRUE(settle([&] {
        return tab->stage() && count(server, "mailbox/findings") == 1 && vo->selectFindingClass() &&
               tab->list()->numChildren() == 7;
    }));
    const auto all = vo->getFindingDict(game::vo::information::finding::FindingVO::ALL);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->total(), 7) << "a full page of classes";
    const auto chosen = vo->selectFindingClass();
    EXPECT_EQ(chosen->title, u"Sunken city");
    EXPECT_EQ(chosen->current(), 3);
    EXPECT_FALSE(chosen->is_rewarded);
    ASSERT_TRUE(tab->receiveBtn && tab->receiveBtn->visible()) << "complete and unrewarded";
    input.clickOn(namePath(*tab->receiveBtn));
    ASSERT_TRUE(settle([&] {
        return count(server, "mailbox/finding_reward") == 1 && vo->selectFindingClass() &&
               vo->selectFindingClass()->is_rewarded && rt::Http::activeTransfers() == 0;
    }));
    EXPECT_TRUE(all->dataList()->getValueByIndex(0).as<game::vo::information::finding::FindingClassVO>()->is_rewarded)
        << "the filed class too";
    EXPECT_FALSE(tab->receiveBtn->visible()) << "the button is gone";
    EXPECT_TRUE(tab->receiveText->visible());

    // The second row's background, where its title lies.
    const auto second = rt::as<FindingItem>(tab->list()->getChildAt(1));
    ASSERT_TRUE(second && second->findingClass());
    ASSERT_NE(second->findingClass()->title, chosen->title);
    input.clickOn(namePath(*second->bg1));
    ASSERT_TRUE(settle([&] { return vo->selectFindingClass() == second->findingClass(); }));
    input.clickOn(namePath(*tab->backBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
}

}  // namespace
