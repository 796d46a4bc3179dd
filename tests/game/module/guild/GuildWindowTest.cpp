// The guild window on the stand-in UI manager: made once with its five tabs in their fixed order,
// its title and figure from the texts and the layout, the member tabs' buttons following the
// role's guild title, and the guild id and the member data reaching the tabs that keep them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildExchangeTab.h"
#include "game/module/guild/GuildListTab.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::guild::Guild;

class GuildWindowTest : public WindowFixture {
protected:
    // Sets up only what the window tests read: the exchange tab has a layout for its one text, and
    // the other tabs do without one. The four features are opened before the window is first made.
    void SetUp() override {
        WindowFixture::SetUp();
        testsupport::defineGuildScrollBar();
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><npc name=\"npc_guild\"/><guildExchangeTab><text style='gameTextField' name='haveFragmentText'/>"
            u"</guildExchangeTab></Guild>");
        setText("200065", "Guild");
        setText("200066", "Guilds");
        namespace FN = game::module::feature;
        open({FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
              FN::FeatureName::GUILD_SKILLS},
             {});
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        // Kept so that a test can change the guild title on the very object the model holds.
        // Replacing the model's role in a test would leave this one without effect.
        role = main->role();
    }
    // Opens the window on the named tab and lets the opening finish. The window comes from
    // Guild::instance(), so repeated calls work on the same object.
    rt::Ref<Guild> opened(const rt::String& tab) {
        auto w = Guild::instance();
        ui->openWindow(w, tab);
        advance(1000);
        return w;
    }
    rt::Ref<game::vo::main::RoleVO> role;
};

TEST_F(GuildWindowTest, FiveTabsInTheirOrderWithTheTitleAndFigure) {
    auto w = opened(WindowName::GUILD_LIST_TAB);
    EXPECT_EQ(Guild::instance(), w);
    std::vector<std::string> names;
    // Taken from the button bar in its own order, so a tab that is added, dropped or moved breaks
    // the comparison. The lookup further down must give null for the request list, which has a
    // name constant but no button in this bar.
    for (const auto& tab : w->tabBtnBar()->list()) names.push_back(tab->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"guildListTab", "guildInfoTab", "guildSkillTab", "guildMemberListTab",
                                               "guildExchangeTab"}));
    EXPECT_EQ(w->getIndexZeroTabName(), WindowName::GUILD_LIST_TAB);
    EXPECT_FALSE(w->getTabButtonnByName(WindowName::GUILD_REQUEST_MEMBER_LIST_TAB));
    ASSERT_TRUE(w->panel());
    EXPECT_EQ(w->panel()->name(), rt::String(WindowName::GUILD_LIST_TAB));
}

TEST_F(GuildWindowTest, TheMemberTabsFollowTheGuildTitle) {
    auto w = opened(WindowName::GUILD_LIST_TAB);
    const std::vector<const char16_t*> memberTabs = {WindowName::GUILD_INFO_TAB, WindowName::GUILD_SKILL_TAB,
                                                     WindowName::GUILD_MEMBER_LIST_TAB, WindowName::GUILD_EXCHANGE_TAB};
    struct Case {
        const char16_t* title;  // null: no title at all
        bool shown;
    };
    // An empty title and a missing one both count as having no guild. "Gale" follows them to show
    // that hidden buttons come back, which a test that only hides them would miss. The guild list
    // button stays visible in each row, as a player without a guild needs it too.
    for (const Case& c : std::vector<Case>{{u"Wind", true}, {u"", false}, {nullptr, false}, {u"Gale", true}}) {
        SCOPED_TRACE(c.title ? rt::String(c.title).toUtf8() : "null");
        role->guild_title = c.title ? rt::String(c.title) : rt::String();
        // The buttons are worked out anew by this call, so it has to follow each change of the
        // title.
        w->displayGuildTab();
        EXPECT_TRUE(w->getTabButtonnByName(WindowName::GUILD_LIST_TAB)->visible());
        for (const char16_t* tab : memberTabs) EXPECT_EQ(w->getTabButtonnByName(tab)->visible(), c.shown);
    }
}

TEST_F(GuildWindowTest, TheGuildIdAndTheMemberDataReachTheirTabs) {
    // The window is not opened here: its tabs exist as soon as the instance does, and the id and
    // the score must reach them even so. Before an id is set the window answers "0".
    auto w = Guild::instance();
    EXPECT_EQ(w->initGuildId(), u"0");
    w->initGuildId(u"g7");
    EXPECT_EQ(w->guildListTab()->initGuildId(), u"g7");
    // This local guild role hides the fixture's member of the same name, which is the player's own
    // role. It is handed straight to the handler and is not put into the model.
    auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
    role->score = 42;  // raised in place by a worship
    w->onRoleGuildChangeBind(role);
    EXPECT_EQ(w->guildExchangeTab()->haveFragmentText->text(), u"42");
}

}  // namespace
