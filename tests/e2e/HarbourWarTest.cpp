// The harbour war end to end: a role standing in a new-sea harbour (a copy of the bundled content
// whose login information puts it at Havana) opens the governor window from the HUD, picks the
// harbour war tab, chooses a harbour in the drop-down and declares; the "war/declare_war"
// reply's notice (echoing the harbour) is in the war model and the tab, its new line first in
// the log; a click on a finished line opens the result panel on the "war/watch" report. The war
// data's world games are the day's and the declaration's: the HUD keeps the day's icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/BundledClient.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/HarborWarEventItem.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/war/WarResultPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::governor::Governor;
using game::module::governor::HarborWarEventItem;
using game::module::war::WarResultPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class HarbourWarTest : public BundledClientFixture {};

TEST_F(HarbourWarTest, TheGovernorsWarTabDeclaresOnTheChosenHarbourAndAFinishedLineShowsItsResult) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", "\"harbor\": {\n    \"harbor_id\": 1,\n    \"region_id\": 1,",
                    "\"harbor\": {\n    \"harbor_id\": 15,\n    \"region_id\": 3,");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::model::MainModelLocator::getInstance()->isNewSea());
    auto& input = player();
    // The icons of the bundled day's world games: the boss, the realm cup, the popular goods and
    // the chest sale, after the first reply since the HUD exists.
    using game::module::gameUI::worldActivity::activity::ActivityList;
    const auto column = hudView()->getActivityList();
    ASSERT_TRUE(column);
    const auto icons = [&] {
        std::string shown;
        for (const auto which : {ActivityList::Icon::bossActivity, ActivityList::Icon::kuafuActivity,
                                 ActivityList::Icon::activity, ActivityList::Icon::chest})
            if (column->icon(which) && column->icon(which)->visible()) shown += ActivityList::fieldName(which).toUtf8() + " ";
        return shown;
    };
    const std::string day = "bossActivity kuafuActivity activity chest ";
    ASSERT_TRUE(settle([&] { return icons() == day; })) << icons();
    ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own meanwhile";
    ASSERT_TRUE(openGovernor());
    const auto w = Governor::existing();
    const auto warButton = testsupport::findIn<game::components::TabButton>(w->tabBtnBar(), u"harborWarTab");
    ASSERT_TRUE(warButton && warButton->visible()) << "the war tab is shown in the new sea";
    input.clickOn(namePath(*warButton));
    const auto tab = w->harborWarTab();
    const auto& war = game::model::WarModelLocator::getInstance()->warVO;
    ASSERT_TRUE(settle([&] { return tab->stage() && war->harbors->length() == 3 && tab->comBoBox->length() == 3; }))
        << "the tab asks for the bundled war data";
    EXPECT_EQ(tab->comBoBox->getItemLabelAt(0), u"Havana(Black Flag)");
    EXPECT_EQ(war->game_logs->length(), 5);
    const auto& games = game::model::MainModelLocator::getInstance()->main->worldGameHashMap();
    ASSERT_TRUE(games);
    EXPECT_EQ(games->length(), 7) << "the day's six and the declaration";
    advance(2000);  // two seconds of the HUD's count-downs
    EXPECT_EQ(icons(), day) << "the icons after the harbour war tab";

    input.clickOn(namePath(*tab->comBoBox) + u".button");
    ASSERT_TRUE(tab->comBoBox->isOpen());
    input.clickOn(u"dropdown.row1");
    EXPECT_EQ(tab->comBoBox->selectedIndex(), 1);
    input.clickOn(namePath(*tab->declareBtn));
    ASSERT_TRUE(settle([&] { return war->game_logs->length() == 6; })) << "the declaration's log has a new line";
    const rt::String notice = u"Your company declared war on London.";
    EXPECT_EQ(war->warDeclareInfoSimpleVO->declare_message, notice) << "London, the second harbour";
    EXPECT_EQ(tab->timeText->text(), notice);
    const auto first = rt::as<HarborWarEventItem>(tab->_list->getChildAt(0));
    ASSERT_TRUE(first && first->vo());
    EXPECT_EQ(first->vo()->message, u"Your company declared war on London");
    // Each line shows whole, its time after its text, however many lines it wraps to.
    for (std::int32_t i = 0; i < tab->_list->numChildren(); ++i) {
        const auto line = rt::as<HarborWarEventItem>(tab->_list->getChildAt(i));
        ASSERT_TRUE(line && line->vo());
        EXPECT_TRUE(line->titleText->rt::TextField::text().endsWith(line->vo()->time)) << line->titleText->rt::TextField::text().toUtf8();
    }

    // The second line of the new log is the bundled first one, a finished war.
    const auto finished = rt::as<HarborWarEventItem>(tab->_list->getChildAt(1));
    ASSERT_TRUE(finished && finished->vo() && finished->vo()->complete);
    input.clickOn(namePath(*finished->titleText));
    ASSERT_TRUE(settle([] { return WarResultPanel::exists() && WarResultPanel::existing()->stage(); }))
        << "the war's report opens the result panel";
    const auto panel = WarResultPanel::existing();
    ASSERT_TRUE(war->warBattle);
    EXPECT_EQ(war->warBattle->title, u"Havana");
    EXPECT_EQ(panel->attackNameText->text(), u"Black Flag");
    EXPECT_EQ(panel->attackJoinText->text(), u"3");
    EXPECT_EQ(panel->attackRestText->text(), u"2");
    EXPECT_EQ(panel->defenceRestText->text(), u"0");
    ASSERT_TRUE(panel->_attackList);
    EXPECT_EQ(panel->_attackList->numChildren(), 3);
}

}  // namespace
