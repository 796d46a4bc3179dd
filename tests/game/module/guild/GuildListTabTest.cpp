// The guild list tab in the guild window: the buttons by the role's state, the rows' order and
// texts, the pending guild's selection, the applications in and outside the Japanese edition,
// founding as a member, the search text kept for page flips and the filter, and the leave
// question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GetGuildListEvent.h"
#include "game/events/guild/JoinGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildItem.h"
#include "game/module/guild/GuildListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::guild::Guild;
using game::module::guild::GuildItem;
using game::module::guild::GuildListTab;
namespace guild_events = game::events::guild;

// A guild of the list reply.
std::string guild(const std::string& id, int level, int members, const std::string& declaration = "") {
    // Builds one guild as JSON text. For id "c" the title is "Tc", the owner id "oc" and the
    // nickname "N<c>", whose angle brackets let a test see whether the nickname is escaped.
    // Nothing is escaped here, so ids and declarations must hold no quotes or backslashes.
    return R"({"guild_id": ")" + id + R"(", "title": "T)" + id + R"(", "level": )" + std::to_string(level) +
           R"(, "members": )" + std::to_string(members) + R"(, "members_limit": 30, "owner_id": "o)" + id +
           R"(", "owner_nickname": "N<)" + id + R"(>", "declaration": ")" + declaration + "\"}";
}

// Opens the guild window on a small hand-written layout and drives its list tab. Replies are
// imitated by writing to the guild model through page(), membership is set through member(), and
// the guild events the tab dispatches are recorded as text in sent, which tests compare with the
// expected requests.
class GuildListTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        testsupport::defineGuildScrollBar();
        // The view attributes of the layout below refer to these two symbols by name, so the names
        // must stay the same in both places.
        defineSymbols(R"([
          {"name": "guild.SearchBox", "kind": "MovieClip", "bounds": [0, 0, 160, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 150, 20]}]},
          {"name": "guild.RowBg", "kind": "MovieClip", "bounds": [0, 0, 400, 30]}])");
        // The layout has to be in place before shown() first asks for the window. The buttons
        // stand 70 apart in one row, so that a simulated click can be aimed at a single one.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><npc name='npc_guild'/><guildList>"
            u"<displayObject view='guild.SearchBox' name='serachName' property='{\"x\":10,\"y\":10}'/>"
            u"<text style='gameTextField' name='guildDeclarationText' property='{\"x\":400,\"y\":40}'/>"
            u"<button style='button1' name='searchBtn' property='{\"x\":20,\"y\":400}'/><button style='button1' name='backBtn' property='{\"x\":90,\"y\":400}'/>"
            u"<button style='button1' name='createBtn' property='{\"x\":160,\"y\":400}'/><button style='button1' name='applyBtn' property='{\"x\":230,\"y\":400}'/>"
            u"<button style='button1' name='cancelApplyBtn' property='{\"x\":300,\"y\":400}'/><button style='button1' name='receiveBtn' property='{\"x\":370,\"y\":400}'/>"
            u"<button style='button1' name='cancelGuildBtn' property='{\"x\":440,\"y\":400}'/>"
            u"<checkBox property='{\"x\":300,\"y\":10}'/><list property='{\"x\":10,\"y\":40}'/>"
            u"<page property='{\"x\":100,\"y\":300}'/></guildList>"
            u"<guildItem><displayObject view='guild.RowBg' name='itemBG'/><text style='gameTextField' name='guildLevelText'/>"
            u"<text style='gameTextField' name='guildNumText'/><guildName property='{\"x\":10}'/>"
            u"<guildLeader property='{\"x\":100}'/></guildItem></Guild>");
        // Text 200082 is what the declaration field shows for a guild whose declaration is empty;
        // the row test compares it literally.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200065", "Guild"}, {"200082", "No declaration"}, {"200039", "Applied only"},
                 {"200042", "You are in a guild"}, {"200049", "Leave the guild?"}})
            setText(id, text);
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        namespace FN = game::module::feature;
        open({FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
              FN::FeatureName::GUILD_SKILLS},
             {});
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        // member() writes the guild title through role(), so a role must exist before any test
        // runs. One that is already there is kept.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        // Language and private chat are global settings that the applying test changes, so they
        // are saved here and put back in TearDown.
        language = game::common::CommonNew::language();
        privateChat = game::common::CommonNew::canPrivateChat();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // Listeners are registered under this and the key "sent"; TearDown has to pass the same
        // pair to remove them.
        channel->addEventListener(guild_events::GetGuildListEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::GetGuildListEvent&>(e);
            // A request becomes one line: page, search text in quotes, "filtered" or "all", then
            // the pending guild id. Page 2 of a search for Wi without the filter and without a
            // pending guild reads "list 2 'Wi' all 0".
            sent.push_back("list " + std::to_string(ev.page) + " '" + ev.search.toUtf8() + "' " +
                           (ev.join_guilds ? "filtered " : "all ") + ev.guild_id.toUtf8());
        });
        channel->addEventListener(guild_events::JoinGuildEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::JoinGuildEvent&>(e);
            sent.push_back("join " + ev.guild_id.toUtf8() + " " + ev.message.toUtf8());
        });
        channel->addEventListener(guild_events::ExitGuildEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("exit"); });
    }
    void TearDown() override {
        game::common::CommonNew::setLanguage(language);
        game::common::CommonNew::canPrivateChat() = privateChat;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // The dispatcher is reached through getInstance and the callbacks capture this, so a
        // listener left behind could be called after the fixture is gone. An event type added in
        // SetUp must be added to this list as well.
        for (const char16_t* id : {guild_events::GetGuildListEvent::EVENT_ID, guild_events::JoinGuildEvent::EVENT_ID,
                                   guild_events::ExitGuildEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Opens the window on the list tab and returns the tab. The id "0" means that no guild is
    // pending.
    rt::Ref<GuildListTab> shown(const rt::String& guildId = u"0") {
        auto w = Guild::instance();
        auto tab = w->guildListTab();
        // The pending id must be set before the window opens, because the list request sent on
        // opening already carries it: shown("c") leads to "list 0 '' all c".
        w->initGuildId(guildId);
        ui->openWindow(w, WindowName::GUILD_LIST_TAB);
        advance(1000);
        return tab;
    }
    // Makes the role a member of the given guild. It sets both the guild record in the guild model
    // and the title on the main role, so the two agree.
    static void member(const char* guildId, bool rewards, const char* title = "Wind") {
        auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
        role->guild_id = rt::String::fromUtf8(guildId);
        role->is_has_rewards = rewards;
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(role);
        game::model::MainModelLocator::getInstance()->main->role()->guild_title = rt::String::fromUtf8(title);
    }
    // A new page of guilds in the model, as the list reply leaves it.
    static void page(const std::vector<std::string>& guilds, int total = -1) {
        // Joins the guilds with commas; an empty vector gives an empty JSON array, which is a
        // valid reply without rows. A negative total stands for the number of guilds passed, while
        // an explicit one, such as 20 with a single guild, imitates a longer list.
        std::string list;
        for (const auto& g : guilds) list += (list.empty() ? "" : ",") + g;
        const auto parsed = game::vo::guild::GuildInfoListVO::getInstanceByObject(testsupport::json(
            R"({"total": )" + std::to_string(total < 0 ? guilds.size() : total) + R"(, "guilds": [)" + list + "]}"));
        // The values are written into the list object the model already holds instead of replacing
        // that object. The total goes first, so it is already right when the new rows are set.
        auto& vo = game::model::GuildModelLocator::getInstance()->guildInfoListVO;
        vo->total(parsed->total());
        vo->dataList(parsed->dataList());
    }
    // Returns the rows in child order, which is what the order test relies on. Children of the
    // list that are not guild rows are skipped. Call it again after each page(), as the rows may
    // have changed.
    static std::vector<rt::Ref<GuildItem>> rows(const rt::Ref<GuildListTab>& tab) {
        std::vector<rt::Ref<GuildItem>> out;
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto row = rt::as<GuildItem>(tab->list()->getChildAt(i))) out.push_back(row);
        return out;
    }
    // Names the visible buttons in a fixed order, separated by spaces: with the found and withdraw
    // buttons showing, the result is "create withdraw". One string comparison thus checks both
    // what is shown and what is hidden.
    static std::string buttons(const rt::Ref<GuildListTab>& tab) {
        std::string out;
        for (const auto& [b, name] : std::vector<std::pair<rt::Ref<game::components::Button>, const char*>>{
                 {tab->createBtn, "create"}, {tab->applyBtn, "apply"}, {tab->cancelApplyBtn, "withdraw"},
                 {tab->receiveBtn, "collect"}, {tab->cancelGuildBtn, "leave"}})
            if (b->visible()) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    void type(const rt::Ref<GuildListTab>& tab, const char* text) { tab->searchField()->setText(rt::String::fromUtf8(text)); }
    rt::String language;
    bool privateChat = true;
    // Also holds the list request made on opening, so tests interested in later events clear it
    // first.
    std::vector<std::string> sent;
};

TEST_F(GuildListTabTest, TheButtonsFollowTheRoleAndTheSelectedGuild) {
    struct Case {
        const char* name;
        const char* memberOf;  // null: no guild
        bool rewards;
        std::vector<std::string> guilds;
        int select;  // -1: none
        const char* buttons;
        bool applied = false;  // the role has applied to every listed guild
    };
    // Collecting needs the own guild selected as well as waiting rewards: the member with rewards
    // gets "collect leave" with the guild listed, but only "leave" when the list is empty.
    for (const Case& c : std::vector<Case>{
             {"no guild, nothing selected", nullptr, false, {guild("a", 1, 1), guild("b", 2, 1)}, -1, "create"},
             {"no guild, not applied", nullptr, false, {guild("a", 1, 1)}, 0, "create apply"},
             {"no guild, applied", nullptr, false, {guild("a", 1, 1)}, 0, "create withdraw", true},
             {"member with rewards", "a", true, {guild("a", 1, 1)}, 0, "collect leave"},
             {"member without rewards", "a", false, {guild("a", 1, 1)}, 0, "leave"},
             {"member, empty list", "a", true, {}, -1, "leave"},
             {"no guild, empty list", nullptr, false, {}, -1, "create"},
         }) {
        SCOPED_TRACE(c.name);
        // The model outlives a single case, so the state without a guild is set explicitly: the
        // title is emptied first, then the guild record is removed.
        if (c.memberOf)
            member(c.memberOf, c.rewards);
        else
            member("", false, ""), game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
        auto tab = shown();
        if (!c.guilds.empty()) page(c.guilds);  // the leave button keeps its state on an empty list
        else {
            // A filled page comes first, so that the buttons are worked out once for this role
            // before the empty page arrives.
            page({guild("z", 1, 1)});
            page(c.guilds);
        }
        // The flag is set on the data behind the rows before the click, so the selection already
        // sees the guild as applied for.
        if (c.applied)
            for (const auto& row : rows(tab)) row->data().as<game::vo::guild::GuildInfoVO>()->is_require_join = true;
        // A member's own guild is selected as soon as its page arrives, so the click is made only
        // when nothing is selected yet.
        if (c.select >= 0 && !tab->selectGuild()) input().clickOn(*rows(tab)[c.select]);
        EXPECT_EQ(buttons(tab), c.buttons);
        // Closing the window makes the next case start from a fresh opening instead of the
        // selection left by this one.
        ui->closeAllWindow();
        advance(1000);
    }
}

TEST_F(GuildListTabTest, RowsGoByLevelThenMembersWithTheirTexts) {
    game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
    auto tab = shown();
    page({guild("a", 1, 9), guild("b", 3, 2), guild("c", 3, 7), guild("d", 2, 30)});
    std::vector<std::string> order;
    for (const auto& row : rows(tab)) order.push_back(row->guildNameText->text().toUtf8());
    // Level decides first, members only between equal levels: c (3, 7) comes before b (3, 2), then
    // d (2, 30), whose 30 members do not lift it above level 3, and last a (1, 9).
    EXPECT_EQ(order, (std::vector<std::string>{"Tc", "Tb", "Td", "Ta"}));
    const auto first = rows(tab)[0];
    EXPECT_EQ(first->guildLevelText->text(), u"3");
    EXPECT_EQ(first->guildNumText->text(), u"7/30");
    EXPECT_EQ(first->guildLeaderText->htmlText(), u"<a href='event:#'>N&lt;c&gt;</a>") << "the nickname is escaped";
    EXPECT_EQ(first->roleSimpleVO()->user_id, u"oc");
    input().clickOn(*first);
    EXPECT_EQ(tab->guildDeclarationText->text(), u"No declaration");
    // The row background doubles as the selection mark: opaque on the selected row, fully
    // transparent on the others.
    EXPECT_EQ(first->itemBG->alpha(), 1);
    EXPECT_EQ(rows(tab)[1]->itemBG->alpha(), 0);
}

TEST_F(GuildListTabTest, APendingGuildIsSelectedOnceItArrives) {
    // The role belongs to b while c is pending, so each page below shows which of the two wins.
    member("b", false);
    auto tab = shown(u"c");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "list 0 '' all c");
    page({guild("a", 1, 1), guild("b", 1, 1)});
    EXPECT_FALSE(tab->selectGuild()) << "a pending guild off the page selects nothing, not even the own guild";
    // The id stays pending while the guild has not been found, so a later page can still satisfy
    // it.
    EXPECT_EQ(tab->initGuildId(), u"c");
    page({guild("b", 1, 1), guild("c", 1, 1, "Fair winds")});
    ASSERT_TRUE(tab->selectGuild());
    EXPECT_EQ(tab->selectGuild()->guild_id, u"c");
    EXPECT_EQ(tab->guildDeclarationText->text(), u"Fair winds");
    // Once selected, the pending id falls back to "0". The next page also contains c, yet the
    // selection goes to b, which shows that the request is used up after one match.
    EXPECT_EQ(tab->initGuildId(), u"0");
    page({guild("b", 1, 1), guild("c", 1, 1)});
    ASSERT_TRUE(tab->selectGuild());
    EXPECT_EQ(tab->selectGuild()->guild_id, u"b") << "then the member's own guild";
}

TEST_F(GuildListTabTest, ApplyingOpensThePanelOrSendsTheFixedMessage) {
    struct Case {
        const char16_t* language;
        bool privateChat;
        bool panel;
    };
    game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
    // Only Japanese without private chat sends the fixed message. Japanese with chat opens the
    // panel, and so does another language even without chat.
    for (const Case& c : {Case{u"jp", false, false}, Case{u"jp", true, true}, Case{u"zh_cn", false, true}}) {
        SCOPED_TRACE(rt::String(c.language).toUtf8() + (c.privateChat ? " chat" : " no chat"));
        game::common::CommonNew::setLanguage(c.language);
        game::common::CommonNew::canPrivateChat() = c.privateChat;
        auto tab = shown();
        page({guild("a", 1, 1), guild("b", 1, 1)});
        // Both guilds have the same level and member count, so this relies on ties keeping the
        // order of the reply, which puts b second.
        input().clickOn(*rows(tab)[1]);
        using game::module::guild::ApplyGuild;
        // Drops the list request made on opening, so that only what the apply button causes is
        // compared.
        sent.clear();
        input().clickOn(*tab->applyBtn);
        const bool opened = ApplyGuild::exists() && ApplyGuild::instance()->isShow();
        EXPECT_EQ(opened, c.panel);
        if (opened) {
            EXPECT_EQ(ApplyGuild::instance()->guild()->guild_id, u"b");
            // The panel is a shared instance, so it is dismissed before the next case asks whether
            // it is showing.
            ApplyGuild::instance()->cancelHandler(nullptr);
        }
        // Opening the panel and cancelling it must send nothing; without the panel, the join
        // request for the selected guild goes out at once with the fixed message.
        EXPECT_EQ(sent, c.panel ? std::vector<std::string>{}
                                : std::vector<std::string>{"join b " + rt::String(GuildListTab::FIXED_MESSAGE).toUtf8()});
        ui->closeAllWindow();
        advance(1000);
    }
}

TEST_F(GuildListTabTest, FoundingAsAMemberOnlyShowsATip) {
    member("a", false);
    auto tab = shown();
    page({guild("a", 1, 1)});
    using game::module::guild::CreateGuild;
    const auto& r = game::net::ResultManager::getInstance();
    // Counts the queued results plus the one being shown. A tip may start at once or wait its
    // turn, and the sum rises by one either way.
    const auto before = r->waiting() + (r->isDoing() ? 1 : 0);
    // The button is hidden for members, so it is forced visible to reach the membership check in
    // its click handler.
    tab->createBtn->setVisible(true);
    input().clickOn(*tab->createBtn);
    EXPECT_FALSE(CreateGuild::exists() && CreateGuild::instance()->isShow());
    EXPECT_EQ(r->waiting() + (r->isDoing() ? 1 : 0), before + 1);
    // The same button now opens the founding panel without the window being reopened, so
    // membership is looked up at the moment of the click.
    game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
    input().clickOn(*tab->createBtn);
    EXPECT_TRUE(CreateGuild::exists() && CreateGuild::instance()->isShow());
}

TEST_F(GuildListTabTest, TheLastSearchGoesWithFlipsAndTheFilter) {
    game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
    auto tab = shown();
    page({guild("a", 1, 1)}, 20);
    type(tab, "Wi");
    sent.clear();
    input().clickOn(*tab->searchBtn);
    page({guild("a", 1, 1)}, 20);
    EXPECT_EQ(tab->searchField()->text(), u"") << "each list empties the field";
    // The flip is dispatched on the page control directly, so the test does not depend on how its
    // buttons are laid out.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    input().clickOn(*tab->archiveCheckBox());
    input().clickOn(*tab->searchBtn);
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 3));
    // The field is empty after the first reply, yet the flip to page 2 and the filter still carry
    // Wi, and the filter goes back to page 1. Pressing search with the empty field then replaces
    // the kept text, so the flip to page 3 searches for nothing but stays filtered.
    EXPECT_EQ(sent, (std::vector<std::string>{"list 1 'Wi' all 0", "list 2 'Wi' all 0", "list 1 'Wi' filtered 0",
                                              "list 1 '' filtered 0", "list 3 '' filtered 0"}));
    ui->closeAllWindow();
    advance(1000);
    sent.clear();
    // The returned tab is ignored and the check below uses the earlier reference, which relies on
    // the window keeping the same tab when it is reopened.
    shown();
    EXPECT_FALSE(tab->archiveCheckBox()->selected()) << "reopening starts unfiltered";
    EXPECT_EQ(sent, std::vector<std::string>{"list 0 '' all 0"});
}

TEST_F(GuildListTabTest, LeavingAsksFirst) {
    member("a", false);
    auto tab = shown();
    page({guild("a", 1, 1)});
    // Cancel is tried first, so the second pass also shows that a refused question can be asked
    // again.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        sent.clear();
        input().clickOn(*tab->cancelGuildBtn);
        // Stops the test when no question appeared, since the next step needs an open alert to
        // answer.
        ASSERT_FALSE(alertButtons().empty());
        answerAlert(ok ? game::components::Alert::OK() : game::components::Alert::CANCEL());
        EXPECT_EQ(sent, ok ? std::vector<std::string>{"exit"} : std::vector<std::string>{});
    }
}

}  // namespace
