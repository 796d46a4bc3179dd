// The guild members tab: the office box against allow_offices (bad shapes included), the player's
// own row, the office change and its confirmation, the expel link by the row's office, the award
// link, the buttons the role and the mail setting give, the search and the flip after it, and the
// row a link click selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/guild/GetGuildMembersEvent.h"
#include "game/events/guild/KickMemberEvent.h"
#include "game/events/guild/SetOfficeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/module/guild/GuildMemberItem.h"
#include "game/module/guild/GuildMemberListTab.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/guild/MemberInfoPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/Singletons.h"
#include "support/Json.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::common::WindowName;
using game::module::guild::GuildMemberItem;
using game::module::guild::GuildMemberListTab;
using game::vo::guild::GuildRightVO;
namespace guild_events = game::events::guild;

// Drives the guild window's member list from both ends: role() and page() fill the shared guild
// model, clicks and alert answers play the user, and the tests read back rows, alerts and events.
// The usual order is role(), shown(), page(), because the rights are wanted before the tab opens
// and the rows are looked up once a page has been put in the model. Listeners set up on the guild
// channel turn the requests for pages, office changes and expulsions into short strings in `sent`.
// Opening the tab sends a page request of its own, so tests clear `sent` before the action they
// check.
class GuildMemberListTabTest : public WindowFixture {
protected:
    // The symbols, layout and texts are put in place here, before a test calls shown(), because
    // the window takes its parts and wording from them when it is made.
    void SetUp() override {
        WindowFixture::SetUp();
        testsupport::defineGuildScrollBar();
        defineSymbols(R"([
          {"name": "guild.SearchBox", "kind": "MovieClip", "bounds": [0, 0, 160, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 150, 20]}]},
          {"name": "guild.RowBg", "kind": "MovieClip", "bounds": [0, 0, 599, 25]}])");
        // Builds the seven text fields of a row, each 50 wide and 60 after the last: x runs 100,
        // 160 and so on to 460. The last ends at 510, short of the office box at 520, and the name
        // ends at 95, so no two cells overlap and a click lands on the link it was aimed at.
        std::u16string row;
        int x = 100;
        for (const char16_t* name : {u"guildOfficeText", u"guildTitleText", u"guildLevelText", u"guildDonationsText",
                                     u"guildScoreText", u"guildDeleteText", u"guildAwardText"}) {
            row += std::u16string(u"<text style='gameTextField' name='") + name + u"' property='{\"x\":" +
                   std::u16string(rt::numberToString(x).data()) + u",\"width\":50,\"height\":20}'/>";
            x += 60;
        }
        // The layout for the tab, for one row and for the member information panel. The panel's
        // element serves the last two tests, which open it from the detail link.
        Constants::UIC_GUILD() = rt::XML::parse(
            rt::String(u"<Guild><npc name='npc_guild'/><guildPlayerList>"
                       u"<displayObject view='guild.SearchBox' name='serachName' property='{\"x\":10,\"y\":300}'/>"
                       u"<text style='gameTextField' name='guildDetailText' property='{\"x\":500,\"y\":300,\"width\":60,\"height\":20}'/>"
                       u"<button style='button1' name='searchBtn' property='{\"x\":20,\"y\":400}'/><button style='button1' name='backBtn' property='{\"x\":90,\"y\":400}'/>"
                       u"<button style='button1' name='receiveBtn' property='{\"x\":160,\"y\":400}'/><button style='button1' name='cancelGuildBtn' property='{\"x\":230,\"y\":400}'/>"
                       u"<button style='button1' name='sendMailsBtn' property='{\"x\":300,\"y\":400}'/><button style='button1' name='awardLogBtn' property='{\"x\":370,\"y\":400}'/>"
                       u"<list property='{\"x\":10,\"y\":40}'/><page property='{\"x\":200,\"y\":260}'/></guildPlayerList>"
                       u"<playerItem><displayObject view='guild.RowBg' name='itemBG'/>") +
            rt::String(row.c_str()) +
            u"<guildName property='{\"x\":5,\"width\":90}'/><guildOffice property='{\"x\":520,\"width\":70}'/></playerItem>"
            u"<memberInfoPanel><button style='button1' name='cancelBtn' property='{\"x\":440,\"y\":400}'/></memberInfoPanel></Guild>");
        // Short words stand in for the real wording, so expected strings can be worked out by
        // hand. With nickname Na1 and the office label Secretary, "Make {0} {1}?" becomes "Make
        // Na1 Secretary?", and "Expel {0}?" becomes "Expel Na1?".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200078", "Chairman"}, {"200079", "Secretary"}, {"200080", "Officer"}, {"200081", "Member"},
                 {"200095", "Office"}, {"200096", "Expel"}, {"3000096", "Award"}, {"3000090", "Already"},
                 {"200097", "Warning"}, {"200098", "Make {0} {1}?"}, {"200050", "Expel {0}?"}})
            setText(id, text);
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100, "multiline": true}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        namespace FN = game::module::feature;
        open({FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
              FN::FeatureName::GUILD_SKILLS},
             {});
        auto& main = game::model::MainModelLocator::getInstance()->main;
        // The main model is a shared instance that may already hold a role from an earlier test,
        // so one is made only when it is missing; the two names are set either way.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->guild_title = u"Wind";
        main->role()->nickname = u"Me";
        // This id marks the player's own row: member("me", ...) produces a row with the same
        // user_id, and its nickname matches the one set above.
        game::common::Common::uid() = u"me";
        // The mail setting is global and one test changes it, so the value found here is kept for
        // TearDown to put back.
        mail = CommonNew::canWriteMail();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // The three listeners capture this fixture and are registered under it with the key
        // "sent". TearDown has to remove them with the same id, owner and key, or a later event
        // would write into a destroyed fixture.
        channel->addEventListener(guild_events::GetGuildMembersEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::GetGuildMembersEvent&>(e);
            // The search word is quoted so that an unfiltered request is visible as such: "page 1
            // ''" against "page 1 'Na'".
            sent.push_back("page " + std::to_string(ev.page) + " '" + ev.search.toUtf8() + "'");
        });
        channel->addEventListener(guild_events::SetOfficeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::SetOfficeEvent&>(e);
            // The event carries the office's code name and not the label in the box, so choosing
            // "Secretary" is recorded as "office a1 SECRETARY".
            sent.push_back("office " + ev.user_id.toUtf8() + " " + ev.office_name.toUtf8());
        });
        channel->addEventListener(guild_events::KickMemberEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::KickMemberEvent&>(e);
            sent.push_back("kick " + std::to_string(ev.page) + " " + ev.user_id.toUtf8());
        });
    }
    // Undoes what SetUp and the tests left in shared objects before the base fixture takes its own
    // parts down.
    void TearDown() override {
        CommonNew::canWriteMail() = mail;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GetGuildMembersEvent::EVENT_ID, guild_events::SetOfficeEvent::EVENT_ID,
                                   guild_events::KickMemberEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Everything defaults to false, so a test names just the rights it grants, as in
    // role({.appoint = true}).
    struct Rights {
        bool appoint = false, fire_member = false, fire_officer = false, fire_secretary = false, send_mails = false,
             award = false;
    };
    // The player's role; withRights false: a role without a rights object.
    static void role(const Rights& r, bool withRights = true, bool rewards = false) {
        auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
        role->guild_id = u"g1";
        // The rewards flag belongs to the role itself and not to its rights, so it is set even
        // when the rights object is left out.
        role->is_has_rewards = rewards;
        if (withRights) {
            role->guildRightVO = rt::make<GuildRightVO>();
            role->guildRightVO->appoint = r.appoint;
            role->guildRightVO->fire_member = r.fire_member;
            role->guildRightVO->fire_officer = r.fire_officer;
            role->guildRightVO->fire_secretary = r.fire_secretary;
            role->guildRightVO->send_mails = r.send_mails;
            role->guildRightVO->award = r.award;
        }
        // The role is handed to the model last, once its rights are filled in, so whatever reacts
        // to the change sees a finished object.
        game::model::GuildModelLocator::getInstance()->guildVO->role_guild(role);
    }
    // Makes the JSON of one member. The nickname is "N" plus the id, so a1 is called Na1, while
    // "me" gets the player's own nickname. The allow text is pasted in as raw JSON, which lets a
    // test put an object or numbers where a list of named offices belongs.
    static std::string member(const std::string& id, const std::string& office, const std::string& allow = "[]") {
        return R"({"user_id": ")" + id + R"(", "nickname": ")" + (id == "me" ? std::string("Me") : "N" + id) +
               R"(", "level": 7, "office": ")" + office + R"(", "donations": 120, "corps_score": 30, "allow_offices": )" +
               allow + "}";
    }
    // Plays the server's reply: the members are joined into a JSON page and parsed by the game's
    // own value object, so badly shaped input takes the real parsing path.
    static void page(int total, int current, const std::vector<std::string>& members) {
        std::string list;
        for (const auto& m : members) list += (list.empty() ? "" : ",") + m;
        const auto parsed = game::vo::guild::GuildMumberListVO::getInstanceByObject(testsupport::json(
            R"({"total": )" + std::to_string(total) + R"(, "current_page": )" + std::to_string(current) +
            R"(, "guild_members": [)" + list + "]}"));
        // The parsed values are copied into the existing object instead of replacing it, so
        // anything attached to that object still sees the change. The rows go in last, when the
        // total and the current page are already right for them.
        auto& vo = game::model::GuildModelLocator::getInstance()->guildMumberListVO;
        vo->total(parsed->total());
        vo->currentPage(parsed->currentPage());
        vo->dataList(parsed->dataList());
    }
    // Opens the guild window straight on the members tab and runs the clock on so that the opening
    // is over before anything is clicked. The cast gives null if the window shows some other
    // panel.
    rt::Ref<GuildMemberListTab> shown() {
        auto w = game::module::guild::Guild::instance();
        ui->openWindow(w, WindowName::GUILD_MEMBER_LIST_TAB);
        advance(1000);
        return rt::as<GuildMemberListTab>(w->panel());
    }
    // Rows are the list's children in the order the members were passed to page(), so index 0 is
    // the first member.
    static rt::Ref<GuildMemberItem> row(const rt::Ref<GuildMemberListTab>& tab, std::int32_t i) {
        return rt::as<GuildMemberItem>(tab->list()->getChildAt(i));
    }
    // Reads the labels the player sees, in box order; an entry without a known office shows up as
    // an empty string.
    static std::vector<std::string> offices(const rt::Ref<GuildMemberItem>& r) {
        std::vector<std::string> labels;
        for (std::int32_t i = 0; i < r->guildOffice->length(); ++i) labels.push_back(r->guildOffice->getItemLabelAt(i).toUtf8());
        return labels;
    }
    // The alert on show (null without one).
    rt::Ref<game::components::Alert> alert() {
        // Goes from the top child down, so with several alerts the uppermost is found. An alert
        // without a stage is not on display and is passed over.
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i)); a && a->stage()) return a;
        return nullptr;
    }
    // The alert's message without the blank lines it is set below.
    static std::string shownText(const rt::Ref<game::components::Alert>& a) {
        // The qualified call reads the text field's own version of text(), bypassing any override
        // in the derived class. Carriage returns are then stripped from the front alone, so the
        // one between a warning and its question stays.
        std::string text = a->text()->rt::TextField::text().toUtf8();
        while (!text.empty() && text.front() == '\r') text.erase(0, 1);
        return text;
    }
    void answer(bool ok) { answerAlert(ok ? game::components::Alert::OK() : game::components::Alert::CANCEL()); }
    // Counts the notice being shown as well as those queued. The first notice may leave the queue
    // at once, which gives 0 waiting plus 1 in progress, so the queue length alone would miss it.
    // The manager is shared, so tests compare with a count taken beforehand.
    static std::size_t notices() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    bool mail = true;
    // The recorded events in the order they were sent. Comparing the whole vector also proves that
    // nothing else was sent.
    std::vector<std::string> sent;
};

// With the appoint right the box holds the allowed offices, plus the present one at the end if it
// is not among them, and the present one is selected. Without the right, or on the player's own
// row, it holds the present office alone and the link turns grey.
TEST_F(GuildMemberListTabTest, TheOfficeBoxFollowsTheAllowedOfficesTheRightAndTheOwnRow) {
    struct Case {
        const char* name;
        std::string allow, office;
        bool appoint;
        bool own;
        std::vector<std::string> labels;
        std::int32_t selected;
        std::uint32_t linkColor;
    };
    const std::string three = R"([{"name": "SECRETARY"}, {"name": "OFFICER"}, {"name": "MEMBER"}])";
    // Two cases traced: SECRETARY and MEMBER are allowed while the member is an OFFICER, so
    // Officer is appended and index 2 is selected. With [3, 4] both entries are kept with empty
    // labels, and Member follows them at index 2. An object in place of the list counts as an
    // empty list.
    for (const Case& c : std::vector<Case>{
             {"present office among them", three, "OFFICER", true, false, {"Secretary", "Officer", "Member"}, 1, 0x0000FF},
             {"present office added last", R"([{"name": "SECRETARY"}, {"name": "MEMBER"}])", "OFFICER", true, false,
              {"Secretary", "Member", "Officer"}, 2, 0x0000FF},
             {"empty list", "[]", "MEMBER", true, false, {"Member"}, 0, 0x0000FF},
             {"an object instead of a list", R"({"name": "SECRETARY"})", "MEMBER", true, false, {"Member"}, 0, 0x0000FF},
             {"numbers in the list", "[3, 4]", "MEMBER", true, false, {"", "", "Member"}, 2, 0x0000FF},
             {"no appoint right", three, "OFFICER", false, false, {"Officer"}, 0, 0x606060},
             {"the player's own row", three, "OFFICER", true, true, {"Officer"}, 0, 0x606060},
         }) {
        SCOPED_TRACE(c.name);
        role({.appoint = c.appoint});
        auto tab = shown();
        page(1, 1, {member(c.own ? "me" : "a1", c.office, c.allow)});
        auto r = row(tab, 0);
        // A missing row must stop the test here, since the checks below go through the reference.
        ASSERT_TRUE(r);
        EXPECT_EQ(offices(r), c.labels);
        EXPECT_EQ(r->guildOffice->selectedIndex(), c.selected);
        EXPECT_EQ(r->guildOfficeText->color(), c.linkColor);
        // Coloured after it was set, the link still reads as a link.
        EXPECT_EQ(r->guildOfficeText->rt::TextField::text(), u"Office");
        // The anchor has to survive the recolouring as well as the wording, in the grey cases too,
        // because the click handling depends on a link being there.
        EXPECT_EQ(r->guildOfficeText->linkAt(0), u"event:#");
        // Closes the window and lets the closing finish, so the next case opens the tab afresh
        // under its own role.
        ui->closeAllWindow();
        advance(1000);
    }
    // No rights object: an empty box and no award text.
    role({}, false);
    auto tab = shown();
    page(1, 1, {member("a1", "OFFICER", three)});
    // This differs from a rights object that lacks the appoint right, which still lists the
    // present office; here not even that is shown.
    EXPECT_EQ(offices(row(tab, 0)), std::vector<std::string>{});
    EXPECT_EQ(row(tab, 0)->guildAwardText->text(), u"");
}

// Walks one row through the outcomes of its office link: a notice for the office already held, a
// question for another one, and a question with a warning line for the chairman's.
TEST_F(GuildMemberListTabTest, AnOfficeChangeAsksFirstAndWarnsBeforeTheChairmansOffice) {
    role({.appoint = true});
    auto tab = shown();
    const std::string all = R"([{"name": "CHAIRMAN"}, {"name": "SECRETARY"}, {"name": "OFFICER"}, {"name": "MEMBER"}])";
    // The allowed offices are in box order, so index 0 is the chairman, 1 the secretary and 2 the
    // officer, which a1 already is. The second member is the player, given the same choices to
    // show that the own row is refused for being the player's and not for want of offices.
    page(1, 1, {member("a1", "OFFICER", all), member("me", "SECRETARY", all)});
    auto r = row(tab, 0);
    sent.clear();
    // The present office: told, nothing asked or sent.
    const auto before = notices();
    input().clickOn(*r->guildOfficeText);
    EXPECT_EQ(notices(), before + 1);
    EXPECT_FALSE(alert());
    // Another office: asked, OK sends the office chosen at that moment.
    r->guildOffice->setSelectedIndex(1);
    input().clickOn(*r->guildOfficeText);
    auto a = alert();
    ASSERT_TRUE(a);
    EXPECT_EQ(shownText(a), "Make Na1 Secretary?");
    answer(true);
    // The exact match also shows that nothing went out while the question was still open.
    EXPECT_EQ(sent, std::vector<std::string>{"office a1 SECRETARY"});
    // The chairman's office: the warning line first; Cancel sends nothing.
    sent.clear();
    r->guildOffice->setSelectedIndex(0);
    input().clickOn(*r->guildOfficeText);
    a = alert();
    ASSERT_TRUE(a);
    EXPECT_EQ(shownText(a), "Warning\rMake Na1 Chairman?");
    answer(false);
    EXPECT_EQ(sent, std::vector<std::string>{});
    // The player's own row offers nothing.
    input().clickOn(*row(tab, 1)->guildOfficeText);
    EXPECT_FALSE(alert());
    EXPECT_EQ(sent, std::vector<std::string>{});
}

// Each dismissal right covers its own office and no other: fire_member does not reach a secretary,
// and the officer and secretary rights together do not reach a plain member. Even all three leave
// the chairman's link grey.
TEST_F(GuildMemberListTabTest, TheExpelLinkGoesByTheRowsOfficeAndNeverForTheChairman) {
    struct Case {
        const char* office;
        Rights rights;
        bool offered;
    };
    for (const Case& c : std::vector<Case>{
             {"MEMBER", {.fire_member = true}, true},
             {"MEMBER", {.fire_officer = true, .fire_secretary = true}, false},
             {"OFFICER", {.fire_officer = true}, true},
             {"SECRETARY", {.fire_secretary = true}, true},
             {"SECRETARY", {.fire_member = true}, false},
             {"CHAIRMAN", {.fire_member = true, .fire_officer = true, .fire_secretary = true}, false},
         }) {
        SCOPED_TRACE(c.office);
        role(c.rights);
        auto tab = shown();
        // The current page is 2 and not 1, so the 2 in "kick 2 a1" can be seen to come from the
        // list's page and not from a default.
        page(3, 2, {member("a1", c.office)});
        sent.clear();
        auto r = row(tab, 0);
        EXPECT_EQ(r->guildDeleteText->color(), c.offered ? 0x0000FFu : 0x606060u);
        EXPECT_EQ(r->guildDeleteText->rt::TextField::text(), u"Expel");
        EXPECT_EQ(r->guildDeleteText->linkAt(0), u"event:#");
        // The grey link is clicked as well: the colour alone would not prove that the click is
        // refused.
        input().clickOn(*r->guildDeleteText);
        auto a = alert();
        EXPECT_EQ(static_cast<bool>(a), c.offered);
        if (a) {
            EXPECT_EQ(shownText(a), "Expel Na1?");
            answer(true);
        }
        // Checked in both directions: one event after the confirmed question, or none at all when
        // no question was offered.
        EXPECT_EQ(sent, c.offered ? std::vector<std::string>{"kick 2 a1"} : std::vector<std::string>{});
        ui->closeAllWindow();
        advance(1000);
    }
    // A role without a rights object expels nobody.
    role({}, false);
    auto tab = shown();
    page(1, 1, {member("a1", "MEMBER")});
    input().clickOn(*row(tab, 0)->guildDeleteText);
    EXPECT_FALSE(alert());
}

// The player's own row is tried first, while no award panel is open; after the second click the
// panel would be showing whatever the own row did.
TEST_F(GuildMemberListTabTest, TheAwardLinkOpensThePanelForOthersOnly) {
    role({.award = true});
    auto tab = shown();
    page(1, 1, {member("me", "MEMBER"), member("a1", "MEMBER")});
    using game::module::guild::GuildAwardPanel;
    input().clickOn(*row(tab, 0)->guildAwardText);
    advance(1000);
    // exists() is asked first, so instance() is reached only for a panel that has been made.
    EXPECT_FALSE(GuildAwardPanel::exists() && GuildAwardPanel::instance()->isShow());
    input().clickOn(*row(tab, 1)->guildAwardText);
    advance(1000);
    EXPECT_TRUE(GuildAwardPanel::exists() && GuildAwardPanel::instance()->isShow());
}

// The mail button needs both the role's right and the global mail setting, the reward button
// follows the role's reward flag, and the leave button needs a role. The second and third cases
// each take away one half of the mail condition; the last has no role, and all three buttons are
// hidden.
TEST_F(GuildMemberListTabTest, TheButtonsFollowTheRoleAndTheMailSetting) {
    struct Case {
        bool hasRole, sendMails, canWriteMail, rewards;
        bool mailShown, receiveShown, leaveShown;
    };
    for (const Case& c : std::vector<Case>{
             {true, true, true, true, true, true, true},
             {true, true, false, false, false, false, true},
             {true, false, true, false, false, false, true},
             {false, true, true, false, false, false, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.hasRole << c.sendMails << c.canWriteMail << c.rewards);
        // Set before the tab opens; TearDown restores the value found at the start.
        CommonNew::canWriteMail() = c.canWriteMail;
        if (c.hasRole)
            role({.send_mails = c.sendMails}, true, c.rewards);
        else
            game::model::GuildModelLocator::getInstance()->guildVO->role_guild(nullptr);
        auto tab = shown();
        page(1, 1, {member("a1", "MEMBER")});
        EXPECT_EQ(tab->sendMailsBtn->visible(), c.mailShown);
        EXPECT_EQ(tab->receiveBtn->visible(), c.receiveShown);
        EXPECT_EQ(tab->cancelGuildBtn->visible(), c.leaveShown);
        ui->closeAllWindow();
        advance(1000);
    }
}

// Follows the search word through its life: sent with the search click, cleared by the arriving
// page, and absent from both the next flip and the request made on reopening.
TEST_F(GuildMemberListTabTest, TheSearchGoesOnceAndAFlipAfterItAsksUnfiltered) {
    role({});
    auto& vo = game::model::GuildModelLocator::getInstance()->guildMumberListVO;
    // The list object is shared and may still hold a page from an earlier test. Starting from 0,
    // the opening asks for page 1.
    vo->currentPage(0);
    auto tab = shown();
    EXPECT_EQ(sent, std::vector<std::string>{"page 1 ''"});
    page(20, 1, {member("a1", "MEMBER")});
    // Twenty members take three pages.
    EXPECT_EQ(tab->page()->pageNum(), 3);
    sent.clear();
    tab->nameText()->setText(u"Na");
    input().clickOn(*tab->searchBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"page 1 'Na'"});
    page(1, 1, {member("a1", "MEMBER")});
    EXPECT_EQ(tab->nameText()->text(), u"") << "a new page empties the box";
    sent.clear();
    // The flip is dispatched on the page control directly, because the last reply had a total of 1
    // and so offers no second page to click to.
    game::events::core::PageEvent flip(game::events::core::PageEvent::FLIP, 2);
    tab->page()->dispatchEvent(flip);
    EXPECT_EQ(sent, std::vector<std::string>{"page 2 ''"});
    // Reopening asks for the page last shown, without a name.
    page(20, 2, {member("a1", "MEMBER")});
    ui->closeAllWindow();
    advance(1000);
    sent.clear();
    shown();
    EXPECT_EQ(sent, std::vector<std::string>{"page 2 ''"});
}

// Selection shows as the row background's alpha, 1 for the chosen row and 0 for the others. Two
// different links, the name and the expel link, are used to show that either one moves it.
TEST_F(GuildMemberListTabTest, ALinkClickSelectsItsRowAlone) {
    role({.appoint = true, .fire_member = true});
    auto tab = shown();
    page(1, 1, {member("a1", "MEMBER"), member("b2", "MEMBER"), member("c3", "MEMBER")});
    input().clickOn(*row(tab, 1)->guildNameText);
    EXPECT_EQ(row(tab, 1)->itemBG->alpha(), 1);
    EXPECT_EQ(row(tab, 0)->itemBG->alpha(), 0);
    EXPECT_EQ(row(tab, 2)->itemBG->alpha(), 0);
    // The name link opens the member's profile over the list; the player closes it first.
    using game::module::rank::RankUserInfoWindow;
    // The profile has to be there before its close button is looked up. It lies over the list, so
    // it must be gone before the next row can be clicked.
    ASSERT_TRUE(RankUserInfoWindow::exists() && RankUserInfoWindow::getInstance()->isShow());
    input().clickOn(*RankUserInfoWindow::getInstance()->closeBtn());
    advance(1000);
    input().clickOn(*row(tab, 2)->guildDeleteText);
    // With the fire_member right the click also raises the expel question. It is cancelled so that
    // it does not stay in the way of the detail link.
    if (alert()) answer(false);
    EXPECT_EQ(row(tab, 2)->itemBG->alpha(), 1);
    EXPECT_EQ(row(tab, 1)->itemBG->alpha(), 0);
    // The detail link opens the member information panel.
    input().clickOn(*tab->guildDetailText);
    advance(1000);
    using game::module::guild::MemberInfoPanel;
    EXPECT_TRUE(MemberInfoPanel::exists() && MemberInfoPanel::getInstance()->isShow());
}

// The member information panel's title, in each bundled language.
TEST_F(GuildMemberListTabTest, TheMemberPanelIsTitledDetails) {
    using game::module::guild::MemberInfoPanel;
    role({.appoint = true, .fire_member = true});
    auto tab = shown();
    page(1, 1, {member("a1", "MEMBER")});
    for (const auto& [language, title] : {std::pair{"en", "Details"}, std::pair{"zh_cn", "详情"}}) {
        SCOPED_TRACE(language);
        // The panel reads its title when it is made, so the text must be in place before the old
        // instance is dropped and the click makes a new one.
        setText("380016", testsupport::bundledText(language, "380016"));
        rt::Singletons::drop<MemberInfoPanel>();  // titled when made
        input().clickOn(*row(tab, 0)->guildNameText);
        input().clickOn(*tab->guildDetailText);
        advance(1000);
        ASSERT_TRUE(MemberInfoPanel::exists() && MemberInfoPanel::getInstance()->isShow());
        EXPECT_EQ(MemberInfoPanel::getInstance()->title().toUtf8(), title);
        // Closed and given time to finish, so the next language drops a panel that is no longer on
        // show.
        MemberInfoPanel::getInstance()->closePanel();
        advance(1000);
    }
}

}  // namespace
