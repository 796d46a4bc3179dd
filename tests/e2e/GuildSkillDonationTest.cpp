// The guild skill donation end to end: on the bundled content the main city's chamber button
// opens the guild window; a guild is founded through the creation panel, and once the list shows
// the founded guild the member tabs are there. On the skills tab the first skill is chosen, 100
// coins are typed into the amount box and the personal donation is confirmed on the pay panel:
// "guilds/donate" goes with that skill and 100, and the reply's figures reach the model and the
// tab's texts.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/DonateGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildListTab.h"
#include "game/module/guild/GuildSkillItem.h"
#include "game/module/guild/GuildSkillListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/IHashMap.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"

namespace {

using game::common::WindowName;
using game::module::guild::CreateGuild;
using game::module::guild::Guild;
using game::module::guild::GuildSkillItem;
using game::module::guild::GuildSkillListTab;
using game::vo::guild::GuildSkillSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class GuildSkillDonationTest : public BundledClientFixture {};

// The test goes as one chain: each click is followed by a settle wait for the state the next click
// needs. ASSERT guards the steps whose result is used further on, such as pointers, while EXPECT
// lets the run continue after a wrong figure.
TEST_F(GuildSkillDonationTest, FoundingAGuildThenDonatingToItsFirstSkill) {
    // Declared before the client, so it is destroyed after it and outlives the client's
    // connection.
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openGuild());
    const auto window = Guild::existing();
    const auto listTab = window->guildListTab();
    // Waiting for rows and the create button makes the next check meaningful: the skills tab is
    // hidden with the list already filled, not merely because nothing has loaded yet.
    ASSERT_TRUE(settle([&] { return listTab->list()->numChildren() > 0 && listTab->createBtn->visible(); }));
    EXPECT_FALSE(window->getTabButtonnByName(WindowName::GUILD_SKILL_TAB)->visible());

    input.clickOn(namePath(*listTab->createBtn));
    ASSERT_TRUE(settle([&] { return CreateGuild::exists() && CreateGuild::existing()->isShow(); }));
    const auto create = CreateGuild::existing();
    ASSERT_TRUE(create->nameText() && create->okBtn);
    // The click comes before the typing so that the characters go to the name field.
    input.clickOn(namePath(*create->nameText()));
    input.type(u"My Company");
    input.clickOn(namePath(*create->okBtn));
    // Both counts are exact totals since the server started: one founding, and a second request
    // for the guild list after the one that filled it at opening.
    ASSERT_TRUE(settle([&] { return count(server, "guilds/create") == 1 && count(server, "guilds/get_guilds") == 2; }));
    const auto skillTabButton = window->getTabButtonnByName(WindowName::GUILD_SKILL_TAB);
    // A counted request does not mean its reply has been applied, so the button's visibility gets
    // a wait of its own.
    ASSERT_TRUE(settle([&] { return skillTabButton->visible(); }));

    input.clickOn(namePath(*skillTabButton));
    // Until the switch is done, panel() may be null or another tab, so the name is checked before
    // the cast.
    ASSERT_TRUE(settle([&] { return window->panel() && window->panel()->name() == u"guildSkillTab"; }));
    const auto tab = rt::as<GuildSkillListTab>(window->panel());
    ASSERT_TRUE(tab);
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() > 0; }));
    EXPECT_EQ(count(server, "guilds/get_skills"), 1u);
    const auto first = rt::as<GuildSkillItem>(tab->list()->getChildAt(0));
    ASSERT_TRUE(first);
    // The id is taken from the row itself, so the later checks hold whichever skill the content
    // lists first.
    const auto skill = first->data().as<GuildSkillSimpleVO>();
    ASSERT_TRUE(skill);
    input.clickOn(namePath(*first));
    ASSERT_TRUE(tab->selectGuildSkill());
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, skill->guild_skill_id);
    EXPECT_EQ(tab->guildMaxDonationsText->text(), u"/50000");

    std::string sent;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_GUILD);
    // Records what the confirmed donation carries as "id coins". The key pair, this and u"e2e", is
    // needed again to remove the listener.
    channel->addEventListener(game::events::guild::DonateGuildEvent::EVENT_ID, this, u"e2e", [&](rt::Event& e) {
        const auto& ev = static_cast<game::events::guild::DonateGuildEvent&>(e);
        sent = std::to_string(ev.guild_skill_id) + " " + std::to_string(ev.coins);
    });
    ASSERT_TRUE(tab->amountField());
    input.clickOn(namePath(*tab->amountField()));
    input.type(u"100");
    input.clickOn(namePath(*tab->personBtn));
    ASSERT_TRUE(settle([&] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    input.clickOn(namePath(*game::module::PayPanel::existing()->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "guilds/donate") == 1; }));
    EXPECT_EQ(sent, std::to_string(skill->guild_skill_id) + " 100");

    // A reference to the model's field, not a copy of the pointer, so the wait below also sees a
    // page object that a reply puts in its place.
    const auto& page = game::model::GuildModelLocator::getInstance()->guildSkillListVO;
    ASSERT_TRUE(settle([&] { return page->current_donates == 100; }));
    // Looked up again by id, because skill was taken from the row before the donation and may not
    // be the object the page holds now.
    const auto donated =
        page->dataList()->getValueByKey(rt::Value(skill->guild_skill_id)).as<GuildSkillSimpleVO>();
    ASSERT_TRUE(donated);
    EXPECT_EQ(donated->donations, 500);
    // The reply must not lose or move the player's selection.
    EXPECT_EQ(tab->selectGuildSkill()->guild_skill_id, skill->guild_skill_id);
    EXPECT_EQ(tab->guildSkillExpText->text(), u"500/1000");
    // The allowance shrinks by the donation: 50000 - 100 = 49900.
    EXPECT_EQ(tab->guildMaxDonationsText->text(), u"/49900");
    // The lambda refers to the local string sent, so it must not stay registered once the test
    // returns.
    channel->removeEventListener(game::events::guild::DonateGuildEvent::EVENT_ID, this, u"e2e");
}

}  // namespace
