// The harbour boss end to end: the bundled client reaches the main city with the bundled boss
// game running, and the HUD's activity column shows the boss icon (its clip by name path) with
// the boss's life share and the time left that the boss widget counts. Its clip opens the sea
// chart toward the boss harbour; the voyage there lands in the home harbour with the boss panel,
// whose "My damage" reads the figure of the ranking's first row, the player's, and whose buff
// text asks for the military upgrade and shows the reply's level.
#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/common/Lang.h"
#include "game/common/Common.h"
#include "game/utils/StringUtil.h"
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

    // The icon's clip, once the assistant that opened on its own meanwhile is closed: the sea
    // chart opens the voyage panel for harbour 28.
    ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
    using game::module::navigate::ToNavigatePanel;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    input.clickOn(clip);
    ASSERT_TRUE(settle([&] {
        const auto p = ToNavigatePanel::existing();
        return p && p->stage() && p->okBtn && p->okBtn->stage() && p->discoverSimpleHarborVO() &&
               !game::common::Common::isZooming();
    })) << "the voyage panel toward the boss harbour";
    const auto panel = ToNavigatePanel::existing();
    EXPECT_EQ(panel->discoverSimpleHarborVO()->harbor_id, 28u);
    const rt::String path = testsupport::namePath(*panel);
    if (!panel->checkBox()->selected()) input.clickOn(path + u".checkBox");
    input.clickOn(path + u".okBtn");
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == harbourScene && main->harbor() && main->harbor()->harbor_id == 28;
    })) << "the boss harbour's home harbour";
    auto arena = rt::as<game::module::gameUI::worldActivity::boss::BossBattleArena>(hud->getChildByName(u"_bossBattleArena"));
    ASSERT_TRUE(arena);
    ASSERT_TRUE(settle([&] { return arena->visible() && arena->stage(); })) << "the boss panel shows";
    const auto stageSprite = arena->bossStageSprite();
    ASSERT_TRUE(stageSprite && stageSprite->magicText && stageSprite->magicValueText);
    ASSERT_TRUE(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO());
    EXPECT_EQ(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO()->buff_level, 1u)
        << "the voyage's reply carries the boss with its buff";

    // "My damage: 120(2.4%)" beside the ranking's first row, the player's, "120(2.4%)".
    using game::module::gameUI::worldActivity::boss::BossBattleArenaItem;
    const auto ranking = arena->bossArenaListSprite()->bossAttackList();
    ASSERT_TRUE(settle([&] { return ranking->shownRows() > 0; })) << "the boss ranking";
    const auto first = rt::as<BossBattleArenaItem>(ranking->list()->getChildAt(0));
    ASSERT_TRUE(first && stageSprite->roleAttackText);
    const std::string row = first->militaryText->rt::TextField::text().toUtf8();
    const std::string mine = stageSprite->roleAttackText->rt::TextField::text().toUtf8();
    EXPECT_EQ(row.substr(0, row.find('(')), "120") << row;
    EXPECT_NE(mine.find(row.substr(0, row.find('(') + 1)), std::string::npos) << mine << " beside the row's " << row;

    // The buff text: the military upgrade, and the reply's level in the model and the text.
    std::vector<bool> upgrades;
    const auto& dispatcher = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
    dispatcher->addEventListener(game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID,
                                 rt::ListenerId::key(this, u"buff"), [&upgrades](rt::Event& e) {
                                     upgrades.push_back(static_cast<game::events::boss::HarborBossUpgradeBuffEvent&>(e).is_use_gold);
                                 });
    const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    input.clickOn(testsupport::namePath(*hud) + u"._bossBattleArena.bossStageSprite.magicText");
    const bool raised = settle([&] { return battle->bossVO() && battle->bossVO()->buff_level == 2; });
    dispatcher->removeEventListener(game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID, rt::ListenerId::key(this, u"buff"));
    ASSERT_TRUE(raised) << "the reply's buff level; upgrades " << upgrades.size() << " level "
                        << (battle->bossVO() ? battle->bossVO()->buff_level : 99) << " of "
                        << (battle->bossVO() ? battle->bossVO()->buff_max_level : 99);
    EXPECT_EQ(upgrades, std::vector<bool>{false}) << "one upgrade with military";
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "harbor/boss_upgrade_buff"), 1);
    EXPECT_EQ(stageSprite->magicValueText->htmlText(),
              game::utils::StringUtil::substitute(game::common::lang(u"2501021"), 2));
}

}  // namespace
