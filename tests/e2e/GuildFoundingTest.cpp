// The guild founding end to end, in both builds: on the bundled content the guild window's list
// tab opens the founding panel, which lies on the screen with its name box's caption before the
// box; the player types the name and the
// declaration into their fields and confirms, "guilds/create" goes with them, the panel
// closes, and the player's role belongs to the guild of the typed name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/CreatGuildEvent.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace {

using game::module::guild::CreateGuild;
using game::module::guild::Guild;
using testsupport::LocalServer;
using testsupport::namePath;

// The text field under root showing text, or null.
rt::Ref<rt::TextField> findText(const rt::Ref<rt::DisplayObjectContainer>& root, const rt::String& text) {
    if (!root) return nullptr;
    for (int i = 0; i < root->numChildren(); ++i) {
        const auto child = root->getChildAt(i);
        if (auto field = rt::as<rt::TextField>(child); field && field->text() == text) return field;
        if (auto found = findText(rt::as<rt::DisplayObjectContainer>(child), text)) return found;
    }
    return nullptr;
}

// The parameter: the web build.
class GuildFoundingTest : public BundledClientFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GuildFoundingTest, TheFoundingPanelTakesTheNameAndDeclarationAndSendsThem) {
    LocalServer server(bundledServer());
    auto client = GetParam() ? startWebBuild(server) : start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), !GetParam());
    using game::module::feature::FeatureManager;
    ASSERT_TRUE(settle([&] {
        return FeatureManager::getInstance()->getStateByKey(game::module::feature::FeatureViewKey::BOTTOM_ICON_GUILD) ==
               FeatureManager::SHOW;
    }));
    ASSERT_TRUE(openGuild());
    const auto tab = Guild::existing()->guildListTab();
    ASSERT_TRUE(tab && tab->createBtn);
    // The tab has started (the web build zooms the window out of the tap first): its list shows.
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() >= 2; }));
    auto& input = player();
    input.clickOn(namePath(*tab->createBtn));
    ASSERT_TRUE(settle([&] { return CreateGuild::exists() && CreateGuild::existing()->isShow(); }));
    const auto panel = CreateGuild::existing();
    advance(500);  // the panel's own show effect
    const auto nameField = rt::as<rt::DisplayObjectContainer>(panel->searchName)->getChildByName(u"nameText");
    ASSERT_TRUE(nameField);
    const auto stage = rt::Stage::getInstance();
    const std::vector<rt::Ref<rt::DisplayObject>> parts = {panel->closeBtn(), nameField, panel->guildDeclarationText,
                                                           panel->okBtn};
    for (const auto& part : parts) {
        const rt::Rectangle b = part->getBounds(stage.get());
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= stage->stageWidth() && b.y + b.height <= stage->stageHeight())
            << part->name().toUtf8() << " at " << b.x << ", " << b.y;
    }
    // The name box's caption says what goes in it and ends before the box.
    const auto caption = findText(rt::as<rt::DisplayObjectContainer>(panel), game::common::lang(u"200099"));
    ASSERT_TRUE(caption);
    EXPECT_LE(caption->getBounds(stage.get()).x + caption->getBounds(stage.get()).width,
              panel->searchName->getBounds(stage.get()).x);
    rt::String sentTitle, sentDeclaration;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_GUILD);
    channel->addEventListener(game::events::guild::CreatGuildEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        const auto& sent = static_cast<game::events::guild::CreatGuildEvent&>(e);
        sentTitle = sent.title;
        sentDeclaration = sent.declaration;
    });
    input.clickOn(namePath(*nameField));
    input.type(u"Sea Wolves");
    input.clickOn(namePath(*panel->guildDeclarationText));
    input.type(u"Fair winds");
    input.clickOn(namePath(*panel->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/create") == 1 && !panel->isShow(); }));
    EXPECT_EQ(sentTitle, u"Sea Wolves");
    EXPECT_TRUE(sentDeclaration.endsWith(u"Fair winds")) << sentDeclaration.toUtf8() << ": typed after the panel's own text";
    // The founded guild is the one named: the HUD's role summary (the tip on the player's name)
    // gives it.
    const auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getRoleInfo());
    const auto summary = [&] { return game::utils::ToolTipUtil::getInstance(hud->getRoleInfo()->userName)->toolTip(); };
    ASSERT_TRUE(settle([&] { return summary().indexOf(game::common::lang(u"110823") + u"Sea Wolves\n") != -1; }))
        << summary().toUtf8();
    channel->removeEventListener(game::events::guild::CreatGuildEvent::EVENT_ID, this, u"e2e");
}

INSTANTIATE_TEST_SUITE_P(Builds, GuildFoundingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Web" : "App"; });

}  // namespace
