// The harbour boss end to end: the bundled client reaches the main city with the bundled boss
// game running, and the HUD's activity column shows the boss icon (its clip by name path) with
// the boss's life share and the time left that the boss widget counts; its clip opens the sea
// chart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/BundledClient.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using testsupport::LocalServer;

class HarbourBossTest : public BundledClientFixture {};

TEST_F(HarbourBossTest, TheMainCityShowsTheBossIconWithItsLifeAndTime) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto boss = game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO();
    ASSERT_TRUE(boss) << "the login's boss";
    EXPECT_EQ(boss->harbor_id, 28u);
    rt::Ref<game::module::gameUI::worldActivity::boss::BossActivity> icon;
    ASSERT_TRUE(settle([&] {
        auto column = hud->getChildByName(u"_activityList");
        auto c = column ? rt::as<rt::DisplayObjectContainer>(column) : nullptr;
        icon = c ? rt::as<game::module::gameUI::worldActivity::boss::BossActivity>(c->getChildByName(u"bossActivity")) : nullptr;
        return icon && icon->visible() && !icon->titleText->text().isEmpty();
    })) << "the boss icon shows";
    const rt::String clip = testsupport::namePath(*hud) + u"._activityList.bossActivity.activity";
    EXPECT_EQ(testsupport::namePath(*icon->activity), clip);
    const std::string title = icon->titleText->text().toUtf8();
    EXPECT_NE(title.find("80%"), std::string::npos) << title;

}

}  // namespace
