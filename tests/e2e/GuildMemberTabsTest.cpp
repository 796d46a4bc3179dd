// The guild's member tabs end to end: on the bundled content a guild is founded from the main
// city's chamber button; the information tab shows the guild's reply with its award log and sends
// a declaration typed over the empty one's placeholder as typed, the placeholder left out; on the
// members tab a member's expel link is confirmed on the alert:
// "guilds/kick" goes with that member and the current page, and the reply's page replaces the
// rows. On the shop tab the member's score from the guild information shows; exchanging the
// priced stuff is confirmed: "guilds/exchange" goes with its item and the reply's lowered score
// shows. The members tab's award log button opens the log dialog and the shop tab's back button
// closes the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildExchangeEvent.h"
#include "game/events/guild/KickMemberEvent.h"
#include "game/events/guild/SetGuildDeclarationEvent.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildExchangeItem.h"
#include "game/module/guild/GuildExchangeTab.h"
#include "game/module/guild/GuildInfoTab.h"
#include "game/module/guild/GuildListTab.h"
#include "game/module/guild/GuildMemberItem.h"
#include "game/module/guild/GuildMemberListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace {

using game::common::WindowName;
using game::components::Alert;
using game::module::guild::CreateGuild;
using game::module::guild::Guild;
using testsupport::LocalServer;
using testsupport::namePath;

class GuildMemberTabsTest : public BundledClientFixture {
protected:
    // The OK button of the alert on show (null without one).
    static rt::Ref<game::components::Button> alertOk() { return testsupport::shownAlertButton(Alert::OK()); }
};

TEST_F(GuildMemberTabsTest, TheInformationThenExpellingAMemberThenExchangingAnItem) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openGuild());
    const auto window = Guild::existing();
    const auto listTab = window->guildListTab();
    ASSERT_TRUE(settle([&] { return listTab->list()->numChildren() > 0 && listTab->createBtn->visible(); }));
    input.clickOn(namePath(*listTab->createBtn));
    ASSERT_TRUE(settle([&] { return CreateGuild::exists() && CreateGuild::existing()->isShow(); }));
    const auto create = CreateGuild::existing();
    input.clickOn(namePath(*create->nameText()));
    input.type(u"My Company");
    input.clickOn(namePath(*create->okBtn));
    const auto membersButton = window->getTabButtonnByName(WindowName::GUILD_MEMBER_LIST_TAB);
    ASSERT_TRUE(settle([&] { return membersButton->visible(); }));

    std::string sent;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_GUILD);
    channel->addEventListener(game::events::guild::KickMemberEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        const auto& ev = static_cast<game::events::guild::KickMemberEvent&>(e);
        sent = "kick " + std::to_string(ev.page) + " " + ev.user_id.toUtf8();
    });
    channel->addEventListener(game::events::guild::GuildExchangeEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        sent = "exchange " + std::to_string(static_cast<game::events::guild::GuildExchangeEvent&>(e).item_id);
    });

    channel->addEventListener(game::events::guild::SetGuildDeclarationEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        sent = "declaration " + static_cast<game::events::guild::SetGuildDeclarationEvent&>(e).declaration.toUtf8();
    });

    // The information: the guild's figures and award log, then a declaration.
    const auto infoButton = window->getTabButtonnByName(WindowName::GUILD_INFO_TAB);
    input.clickOn(namePath(*infoButton));
    ASSERT_TRUE(settle([&] { return window->panel() && window->panel()->name() == u"guildInfoTab"; }));
    const auto info = rt::as<game::module::guild::GuildInfoTab>(window->panel());
    ASSERT_TRUE(info);
    ASSERT_TRUE(settle([&] { return info->list() && info->list()->numChildren() == 3; }));
    EXPECT_EQ(info->guildNameText->rt::TextField::text(), u"My Company");
    EXPECT_EQ(info->guildILeaderText->rt::TextField::text(), u"Ada | Bram");
    EXPECT_EQ(info->guildScoreText->text(), u"500");
    ASSERT_TRUE(info->declarationBtn->visible());
    EXPECT_EQ(info->guildDeclarationText->text(), game::common::lang(u"200082")) << "the empty declaration's placeholder";
    input.clickOn(namePath(*info->guildDeclarationText));
    input.type(u"Fair winds");
    EXPECT_EQ(info->guildDeclarationText->text(), u"Fair winds") << "the placeholder gave way to the typing";
    input.clickOn(namePath(*info->declarationBtn));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/set_declaration") == 1; }));
    EXPECT_EQ(sent, "declaration Fair winds") << "only what was typed goes out";

    // The members: expel the first plain member.
    input.clickOn(namePath(*membersButton));
    ASSERT_TRUE(settle([&] { return window->panel() && window->panel()->name() == u"guildMemberListTab"; }));
    const auto members = rt::as<game::module::guild::GuildMemberListTab>(window->panel());
    ASSERT_TRUE(members);
    ASSERT_TRUE(settle([&] { return members->list()->numChildren() == 8; }));
    EXPECT_EQ(count(server, "guilds/get_members"), 1u);
    rt::Ref<game::module::guild::GuildMemberItem> plain;
    for (std::int32_t i = 0; i < members->list()->numChildren() && !plain; ++i) {
        auto row = rt::as<game::module::guild::GuildMemberItem>(members->list()->getChildAt(i));
        const auto member = row ? row->data().as<game::vo::guild::GuildMumberVO>() : nullptr;
        if (member && member->office == game::vo::guild::GuildMumberVO::MEMBER) plain = row;
    }
    ASSERT_TRUE(plain);
    const auto expelled = plain->data().as<game::vo::guild::GuildMumberVO>()->user_id.toUtf8();
    input.clickOn(namePath(*plain->guildDeleteText));
    ASSERT_TRUE(settle([&] { return alertOk() != nullptr; }));
    input.clickOn(namePath(*alertOk()));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/kick") == 1; }));
    EXPECT_EQ(sent, "kick 1 " + expelled);
    // The reply's page replaces the rows: the first eight of the nine members left.
    const auto shownIds = [&] {
        std::vector<std::string> ids;
        for (std::int32_t i = 0; i < members->list()->numChildren(); ++i) {
            const auto row = rt::as<game::module::guild::GuildMemberItem>(members->list()->getChildAt(i));
            if (const auto member = row ? row->data().as<game::vo::guild::GuildMumberVO>() : nullptr)
                ids.push_back(member->user_id.toUtf8());
        }
        return ids;
    };
    ASSERT_TRUE(settle([&] {
        const auto ids = shownIds();
        return ids.size() == 8 && std::find(ids.begin(), ids.end(), expelled) == ids.end();
    })) << "the expelled member's row is gone";
    // The award log button under the rows opens the log dialog, and its back button closes it.
    input.clickOn(namePath(*members->awardLogBtn));
    using game::module::guild::GuildAwardLogListTab;
    ASSERT_TRUE(settle([&] { return GuildAwardLogListTab::exists() && GuildAwardLogListTab::existing()->isShow() &&
                                    count(server, "guilds/award_log") == 1; }));
    input.clickOn(namePath(*GuildAwardLogListTab::existing()->backBtn));
    ASSERT_TRUE(settle([&] { return !GuildAwardLogListTab::existing()->isShow(); }));

    // The shop: the member's score, then the priced stuff exchanged.
    const auto shopButton = window->getTabButtonnByName(WindowName::GUILD_EXCHANGE_TAB);
    ASSERT_TRUE(shopButton->visible());
    input.clickOn(namePath(*shopButton));
    ASSERT_TRUE(settle([&] { return window->panel() && window->panel()->name() == u"guildExchangeTab"; }));
    const auto shop = rt::as<game::module::guild::GuildExchangeTab>(window->panel());
    ASSERT_TRUE(shop && shop->offer());
    ASSERT_TRUE(settle([&] { return shop->haveFragmentText->text() == u"400"; }));
    rt::Ref<game::module::guild::GuildExchangeItem> stuff;
    for (std::int32_t i = 0; i < shop->itemList()->numChildren() && !stuff; ++i)
        if (auto row = rt::as<game::module::guild::GuildExchangeItem>(shop->itemList()->getChildAt(i));
            row && row->obj() && row->obj()->item_id == 7004)
            stuff = row;
    ASSERT_TRUE(stuff);
    input.clickOn(namePath(*stuff->exChangeBtn));
    ASSERT_TRUE(settle([&] { return alertOk() != nullptr; }));
    input.clickOn(namePath(*alertOk()));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/exchange") == 1; }));
    EXPECT_EQ(sent, "exchange 7004");
    ASSERT_TRUE(settle([&] { return shop->haveFragmentText->text() == u"200"; }));
    // The back button at the tab's bottom right closes the window.
    input.clickOn(namePath(*shop->backBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
    for (const char16_t* id : {game::events::guild::KickMemberEvent::EVENT_ID, game::events::guild::GuildExchangeEvent::EVENT_ID,
                               game::events::guild::SetGuildDeclarationEvent::EVENT_ID})
        channel->removeEventListener(id, this, u"e2e");
}

}  // namespace
