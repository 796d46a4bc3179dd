// The harbour war end to end: a role standing in a new-sea harbour (a copy of the bundled content
// whose login information puts it at Havana) opens the governor window from the HUD, picks the
// harbour war tab, chooses a harbour in the drop-down and declares; the "war/declare_war"
// reply's notice (echoing the harbour) is in the war model and the tab, its new line first in
// the log; a click on a finished line opens the result panel on the "war/watch" report.
#include <gtest/gtest.h>

#include <cstdint>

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
#include "game/module/war/WarResultPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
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
