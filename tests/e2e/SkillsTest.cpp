// The captain's skills end to end: the bundled client reaches the main city, the HUD's right-hand
// menu opens the skills window on its navigation tab with the bundled server's skills, and a
// study passes the cool-down check and raises the shown level with the server's answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/skills/Skills.h"
#include "game/module/skills/SkillsItem.h"
#include "game/module/skills/SkillsTab.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using testsupport::LocalServer;
using testsupport::namePath;

class SkillsTest : public BundledClientFixture {};

TEST_F(SkillsTest, TheRightMenuOpensTheSkillsAndAStudyRaisesTheShownLevel) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(clickRightMenu(u"ability"));

    using game::module::skills::Skills;
    ASSERT_TRUE(settle([&] { return Skills::exists() && Skills::existing()->panel(); }));
    const auto tab = Skills::existing()->tab(u"navigationTab");
    ASSERT_TRUE(tab);
    EXPECT_EQ(Skills::existing()->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return tab->items().size() == 6u && main->selectedSkill(); }));
    EXPECT_EQ(tab->items()[0]->name(), u"sailing");
    EXPECT_EQ(main->selectedSkill()->skill_id, 26u);
    EXPECT_EQ(main->selectedSkill()->title, u"Sailing");
    EXPECT_EQ(tab->lvText->text(), u"Level 3");
    ASSERT_TRUE(tab->upgradeBtn->visible() && tab->upgradeBtn->enabled());

    input.clickOn(namePath(*tab->upgradeBtn));
    ASSERT_TRUE(settle([&] { return main->selectedSkill() && main->selectedSkill()->level == 4u; }));
    EXPECT_EQ(main->selectedSkill()->skill_id, 26u);
    EXPECT_EQ(tab->lvText->text(), u"Level 4");
    EXPECT_TRUE(tab->getChildByName(u"upview")) << "the success mark";
}

}  // namespace
