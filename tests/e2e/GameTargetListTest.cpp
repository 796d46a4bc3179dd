// The game target list end to end: the HUD's target line names the first target the bundled
// level-35 company chairman has not passed and opens the list of the static targets, which ticks
// the levels, the company, the harbours, the trade, the skill, the fort, the ship built and the
// piece strengthened he has, and leaves open what his fleet of three lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/AppConfig.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/task/TaskListItems.h"
#include "game/module/task/TaskListPanel.h"
#include "rt/InputDriver.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;
using testsupport::namePath;

class GameTargetListTest : public BundledClientFixture {};

TEST_F(GameTargetListTest, TheTargetListTicksWhatTheChairmanHasDone) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(closeAssistant());
    const auto info = hudView()->getRoleInfo();
    ASSERT_TRUE(info);
    testsupport::unfoldRolePanel(player(), *info);
    const auto target = testsupport::findIn<game::module::gameUI::TaskTarget>(hudView());
    ASSERT_TRUE(target);
    const bool app = game::common::AppConfig::isApp();
    player().clickOn(namePath(app ? *rt::Ref<rt::DisplayObject>(target->bg()) : *rt::Ref<rt::DisplayObject>(target->title())));
    using game::module::task::TaskListPanel;
    ASSERT_TRUE(settle([] {
        return TaskListPanel::exists() && TaskListPanel::existing()->stage() && TaskListPanel::existing()->list();
    })) << "the target list";
    const auto& list = TaskListPanel::existing()->list();
    std::vector<std::string> open, done;
    for (std::int32_t i = 0; i < list->numChildren(); ++i)
        if (const auto row = rt::as<game::module::task::TaskListItems>(list->getChildAt(i)))
            (row->okIcon->visible() ? done : open).push_back(row->title->rt::TextField::text().toUtf8());
    for (const char* title : {"Reach level 15", "Reach level 20", "Join a company", "Visit three harbours", "Trade at the exchange",
                              "Learn a captain skill", "Win a story fort", "Build a ship", "Strengthen an equipment"})
        EXPECT_NE(std::find(done.begin(), done.end(), title), done.end()) << title << " is not ticked";
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front(), "Own four ships") << "a fleet of three";
    EXPECT_EQ(target->oderText->rt::TextField::text().toUtf8(), open.front()) << "the line names the first target still open";
}

}  // namespace
