// Texts a player reads in small fixed boxes, in every bundled language:
//   - the activity column's captions on a day of the three harbour war phases (declaration,
//     sign-up, battle) beside the bundled day's contest, in the main city: each of those icons
//     reads whole in its caption box as a screen shows it (look::check: its heading, its phase
//     or step and its count-down, no line cut or broken inside a word);
//   - the auto-buy settings panel, opened by the HUD's settings button: every box's label shows
//     whole in its 215-px box (look::cutOf), the boxes the list's scroll hides as well.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/WorldGames.h"
#include "game/components/CheckBox.h"
#include "game/components/TextLink.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using Icon = game::module::gameUI::worldActivity::activity::ActivityList::Icon;
using game::module::gameUI::AutoSettingPanel;
using game::module::gameUI::worldActivity::activity::ActivityList;
using testsupport::LocalServer;

// The harbour war's phases, each its own world game of the day.
constexpr const char* kWarDeclare =
    R"({"game_id": 122, "category": "GAME_CATEGORY_WAR_DECLARE", "left": 1, "left_seconds": 3600,
        "stop_time": "${nowSeconds+3600}", "info": {"title": "Harbour war", "introduction": "Declare war on a harbour."}})";
constexpr const char* kWarBattle =
    R"({"game_id": 123, "category": "GAME_CATEGORY_WAR", "left": 1, "left_seconds": 3600,
        "stop_time": "${nowSeconds+3600}", "info": {"title": "Harbour war", "introduction": "The harbour war is on."}})";

class SmallBoxTextsTest : public BundledClientFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SmallBoxTextsTest, TheWarPhasesAndTheContestReadWholeInTheirCaptions) {
    const std::string language = GetParam();
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {kWarDeclare, testsupport::worldGame::kWarParticipate, kWarBattle});
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server, [&](client::Settings& s) { s.language = language; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto column = hudView()->getActivityList();
    const Icon icons[] = {Icon::warDeclareActivity, Icon::warParticipateActivity, Icon::warActivity, Icon::kuafuActivity};
    ASSERT_TRUE(settle([&] {
        for (const Icon which : icons)
            if (!column->icon(which) || !column->icon(which)->visible()) return false;
        return true;
    })) << "the day's icons show";
    advance(2000);  // the war captions add their count-down line on the clock's first ticks
    for (const Icon which : icons)
        look::check(*column->icon(which), "activity column", language + ", " + ActivityList::fieldName(which).toUtf8(),
                    look::stageFrame());
}

TEST_P(SmallBoxTextsTest, EveryAutoBuySettingsLabelShowsWhole) {
    const std::string language = GetParam();
    LocalServer server(bundledServer());
    auto client = startWebBuild(server, [&](client::Settings& s) { s.language = language; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto button = hudView()->settingBtn();
    ASSERT_TRUE(button && button->visible()) << "the web build's HUD shows its settings button";
    player().clickOn(testsupport::namePath(*button));
    ASSERT_TRUE(settle([] { return AutoSettingPanel::existing() && AutoSettingPanel::existing()->isShow(); }));
    const auto panel = AutoSettingPanel::existing();
    std::size_t labels = 0;
    for (const auto& row : AutoSettingPanel::boxRows()) {
        const auto box = panel->box(row.number);
        ASSERT_TRUE(box && box->textField()) << "box " << row.number;
        EXPECT_EQ(look::cutOf(*box->textField()), "") << language << ", box " << row.number << " (text "
                                                      << rt::String(row.label).toUtf8() << ")";
        ++labels;
    }
    EXPECT_EQ(labels, 42u);
}

INSTANTIATE_TEST_SUITE_P(Bundled, SmallBoxTextsTest, ::testing::Values("en", "zh_cn"));

}  // namespace
