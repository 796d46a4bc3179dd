// The guild application end to end: on the bundled content the main city's chamber button opens
// the guild window on its list tab; the second row's guild is applied to with a typed message
// through the application panel, "guilds/join" goes with that guild's id, and once the reply has
// landed the panel is closed, the pending applications count is 1 and the guild offers
// withdrawal instead of application.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/JoinGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildItem.h"
#include "game/module/guild/GuildListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/IHashMap.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::guild::ApplyGuild;
using game::module::guild::Guild;
using game::module::guild::GuildItem;
using testsupport::LocalServer;
using testsupport::namePath;

class GuildApplicationTest : public BundledClientFixture {};

TEST_F(GuildApplicationTest, ApplyingToTheSecondGuildOffersWithdrawal) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    using game::module::feature::FeatureManager;
    // The bundled player has the guild feature open (16), so the bottom bar shows the chamber button.
    ASSERT_TRUE(settle([&] {
        return FeatureManager::getInstance()->getStateByKey(game::module::feature::FeatureViewKey::BOTTOM_ICON_GUILD) ==
               FeatureManager::SHOW;
    }));
    ASSERT_TRUE(openGuild());
    const auto tab = Guild::existing()->guildListTab();
    EXPECT_EQ(Guild::existing()->panel()->name(), u"guildListTab");
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() >= 2; }));
    EXPECT_EQ(count(server, "guilds/get_guilds"), 1u);

    rt::String sentId;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_GUILD);
    channel->addEventListener(game::events::guild::JoinGuildEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        sentId = static_cast<game::events::guild::JoinGuildEvent&>(e).guild_id;
    });
    const auto second = rt::as<GuildItem>(tab->list()->getChildAt(1));
    ASSERT_TRUE(second);
    const auto guild = second->data().as<game::vo::guild::GuildInfoVO>();
    ASSERT_TRUE(guild);
    input.clickOn(namePath(*second));
    ASSERT_TRUE(tab->applyBtn->visible());
    input.clickOn(namePath(*tab->applyBtn));
    ASSERT_TRUE(settle([&] { return ApplyGuild::exists() && ApplyGuild::existing()->isShow(); }));
    const auto panel = ApplyGuild::existing();
    input.clickOn(namePath(*panel->guildMessageText));
    input.type(u"Room for one more?");
    EXPECT_EQ(panel->guildMessageText->text(), u"Room for one more?");
    input.clickOn(namePath(*panel->applyBtn));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/join") == 1 && !panel->isShow(); }));
    EXPECT_EQ(sentId, guild->guild_id);
    const auto& model = game::model::GuildModelLocator::getInstance();
    EXPECT_EQ(model->guildVO->join_requires(), 1u);
    const auto listed = model->guildInfoListVO->dataList()->getValueByKey(rt::Value(guild->guild_id)).as<game::vo::guild::GuildInfoVO>();
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->is_require_join);

    // The new page selects nothing: the player picks the guild again.
    GuildItem* row = nullptr;
    for (std::int32_t i = 0; i < tab->list()->numChildren() && !row; ++i) {
        auto r = rt::as<GuildItem>(tab->list()->getChildAt(i));
        if (r && r->data().as<game::vo::guild::GuildInfoVO>()->guild_id == guild->guild_id) row = r.get();
    }
    ASSERT_TRUE(row);
    input.clickOn(namePath(*row));
    EXPECT_TRUE(tab->cancelApplyBtn->visible());
    EXPECT_FALSE(tab->applyBtn->visible());
    channel->removeEventListener(game::events::guild::JoinGuildEvent::EVENT_ID, this, u"e2e");
}

}  // namespace
