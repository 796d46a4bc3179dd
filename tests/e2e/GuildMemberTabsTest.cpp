// The guild's member tabs end to end: on the bundled content a guild is founded from the main
// city's chamber button; the information tab shows the guild's reply with its award log and sends
// a declaration typed over the empty one's placeholder as typed, the placeholder left out; on the
// members tab a member's expel link is confirmed on the alert:
// "guilds/kick" goes with that member and the current page, and the reply's page replaces the
// rows. On the shop tab the member's score from the guild information shows; exchanging the
// priced stuff is confirmed: "guilds/exchange" goes with its item and the reply's lowered score
// shows. The members tab's award log button opens the log dialog and the shop tab's back button
// closes the window.
// In both builds, a guild the player no longer has: the founder's information tab shows the guild
// once; shown again (after the members tab), its "guilds/get_info" answers a guild without an id
// (an empty object, an empty id, no id at all). The tab stays empty (every text, the coin and
// score icons and the leave button gone), the role's guild id and name are empty, and on the list
// tab, once its list is in, the member tabs are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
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
#include "game/model/MainModelLocator.h"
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
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::common::WindowName;
using game::components::Alert;
using game::module::guild::CreateGuild;
using game::module::guild::Guild;
using testsupport::LocalServer;
using testsupport::namePath;

class GuildRoadFixture : public BundledClientFixture {
protected:
    // The OK button of the alert on show (null without one).
    static rt::Ref<game::components::Button> alertOk() { return testsupport::shownAlertButton(Alert::OK()); }
    // Opens the guild window from the HUD and founds "My Company" from its list tab's creation
    // button, as a player does; the window once its member tabs show, else null.
    rt::Ref<Guild> foundGuild() {
        auto& input = player();
        if (!openGuild()) return nullptr;
        const auto window = Guild::existing();
        const auto listTab = window->guildListTab();
        if (!settle([&] { return listTab->list()->numChildren() > 0 && listTab->createBtn->visible(); })) return nullptr;
        input.clickOn(namePath(*listTab->createBtn));
        if (!settle([&] { return CreateGuild::exists() && CreateGuild::existing()->isShow(); })) return nullptr;
        const auto create = CreateGuild::existing();
        input.clickOn(namePath(*create->nameText()));
        input.type(u"My Company");
        input.clickOn(namePath(*create->okBtn));
        const auto membersButton = window->getTabButtonnByName(WindowName::GUILD_MEMBER_LIST_TAB);
        // The web build plays the creation panel out over the window (its picture, tempSprite).
        const bool founded = settle([&] {
            return membersButton->visible() && !create->stage() && !(create->tempSprite && create->tempSprite->stage());
        });
        return founded ? window : nullptr;
    }
};

class GuildMemberTabsTest : public GuildRoadFixture {};

TEST_F(GuildMemberTabsTest, TheInformationThenExpellingAMemberThenExchangingAnItem) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto window = foundGuild();
    ASSERT_TRUE(window) << "the founded guild's member tabs";
    const auto membersButton = window->getTabButtonnByName(WindowName::GUILD_MEMBER_LIST_TAB);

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

// A guild without an id, as "guilds/get_info" answers the information tab's second showing: its
// name and the JSON text of the guild.
struct NoIdGuild {
    const char* name;
    const char* guild;
};
constexpr NoIdGuild kNoIdGuilds[] = {
    {"AnEmptyObject", "{}"},
    {"AnEmptyId", R"({"guild_id": "", "title": ""})"},
    {"NoId", R"({"title": "", "level": 0, "members": 0, "secretaries": []})"},
};
using NoIdRun = testsupport::BuildCase<NoIdGuild>;

class GuildWithoutIdTest : public GuildRoadFixture, public ::testing::WithParamInterface<NoIdRun> {
protected:
    void SetUp() override {
        GuildRoadFixture::SetUp();
        content_.thenJson("server/replies/guilds/get_info.json", [](const rt::Value& later) {
            later.as<rt::DynObject>()->set(u"guild", rt::JSON::parse(std::string_view(GetParam().c.guild)));
        });
    }
    testsupport::ContentCopy content_;
};

TEST_P(GuildWithoutIdTest, TheInformationTabEmptiesAndTheRoleKeepsNoGuild) {
    LocalServer server(content_.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam().build, server, [&](client::Settings& s) { s.contentDir = content_.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(closeAssistant());
    const auto window = foundGuild();
    ASSERT_TRUE(window) << "the founded guild's member tabs";
    const auto infoButton = window->getTabButtonnByName(WindowName::GUILD_INFO_TAB);
    const auto membersButton = window->getTabButtonnByName(WindowName::GUILD_MEMBER_LIST_TAB);
    const auto onTab = [&](const char16_t* name) { return window->panel() && window->panel()->name() == name; };

    // The guild as the first answer gives it.
    input.clickOn(namePath(*infoButton));
    ASSERT_TRUE(settle([&] {
        return onTab(u"guildInfoTab") && count(server, "guilds/get_info") == 1 && rt::Http::activeTransfers() == 0;
    }));
    const auto info = rt::as<game::module::guild::GuildInfoTab>(window->panel());
    ASSERT_TRUE(info);
    ASSERT_EQ(info->guildNameText->rt::TextField::text(), u"My Company");
    ASSERT_TRUE(info->coinImg->visible() && info->scoreImg()->visible() && info->cancelGuildBtn->visible());

    // Shown again, the tab asks again: the guild has no id now.
    input.clickOn(namePath(*membersButton));
    ASSERT_TRUE(settle([&] {
        return onTab(u"guildMemberListTab") && count(server, "guilds/get_members") == 1 && rt::Http::activeTransfers() == 0;
    }));
    input.clickOn(namePath(*infoButton));
    ASSERT_TRUE(settle([&] {
        return onTab(u"guildInfoTab") && count(server, "guilds/get_info") == 2 && rt::Http::activeTransfers() == 0;
    }));
    ASSERT_EQ(window->panel(), info);
    for (const auto& field : {info->guildNameText, info->guildLevelText, info->guildCreatorText, info->guildLeaderText,
                              info->guildILeaderText, info->guildSituationText, info->guildDeclarationText, info->guildNoticeText,
                              info->guildCoinsText, info->guildScoreText})
        EXPECT_EQ(field->rt::TextField::text(), u"") << field->name().toUtf8();
    EXPECT_FALSE(info->coinImg->visible()) << "the coin icon";
    EXPECT_FALSE(info->scoreImg()->visible()) << "the score icon";
    EXPECT_FALSE(info->cancelGuildBtn->visible()) << "the leave button";
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    EXPECT_EQ(role->guild_id, u"");
    EXPECT_EQ(role->guild_title, u"");

    // The list tab: the member tabs are gone.
    const std::size_t lists = count(server, "guilds/get_guilds");
    input.clickOn(namePath(*window->getTabButtonnByName(WindowName::GUILD_LIST_TAB)));
    ASSERT_TRUE(settle([&] {
        return onTab(u"guildListTab") && count(server, "guilds/get_guilds") == lists + 1 && rt::Http::activeTransfers() == 0;
    }));
    for (const char16_t* tab : {WindowName::GUILD_INFO_TAB, WindowName::GUILD_SKILL_TAB, WindowName::GUILD_MEMBER_LIST_TAB,
                                WindowName::GUILD_EXCHANGE_TAB})
        EXPECT_FALSE(window->getTabButtonnByName(tab)->visible()) << rt::String(tab).toUtf8();
}

INSTANTIATE_TEST_SUITE_P(Guilds, GuildWithoutIdTest, ::testing::ValuesIn(testsupport::inEachBuild(kNoIdGuilds)),
                         testsupport::buildCaseName<NoIdGuild>);

}  // namespace
