// The guild information tab: the guild record as the texts show it, the controls the office's
// rights and the mail setting give, the rename and profile links, the bidding button against the
// count-down and the world activity, the championship notice, the award log list and the sent
// declaration and notice, whose placeholders give way to the player's first edit and are never
// sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/events/guild/SetGuildDeclarationEvent.h"
#include "game/events/guild/SetGuildNoticeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildAwardLogInfoItem.h"
#include "game/module/guild/GuildChangeNamePanel.h"
#include "game/module/guild/GuildInfoTab.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SeenViews.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::common::WindowName;
using game::module::guild::GuildInfoTab;
using game::vo::guild::GuildInfoVO;
using game::vo::guild::GuildRightVO;
namespace guild_events = game::events::guild;

// The defaults grant nothing, so a test names just the rights it needs. Designated initialisers
// have to follow the order of these fields, and the positional form {true, true, true} sets admit,
// declaration and notice, leaving title and bid false.
struct Rights {
    bool admit = false, declaration = false, notice = false, title = false, bid = false;
};

// The tab draws on several sources that tests set separately: member() for the office and its
// rights, guild() passed to selectGuildInfo for the record, activity() and countDown() for the
// bidding, and the global language and mail settings. Most tests set the role, open the tab with
// shown(), then hand in the record. Requests are gathered in `sent`.
class GuildInfoTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        testsupport::defineGuildScrollBar();
        // The texts and buttons where the bundled layout places them.
        std::u16string texts, buttons;
        // The second string is the middle of a JSON object: the loop puts {"x": before it and }
        // after it, so the first entry becomes {"x":30,"y":20,"width":200,"height":20}. The fields
        // need separate places because tests click on some of them, and an overlapping field could
        // take the click.
        for (const auto& [name, at] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"guildNameText", u"30,\"y\":20,\"width\":200,\"height\":20"},
                 {u"guildLevelText", u"240,\"y\":20,\"width\":120,\"height\":20"},
                 {u"guildCreatorText", u"130,\"y\":45,\"width\":230,\"height\":20"},
                 {u"guildLeaderText", u"130,\"y\":70,\"width\":230,\"height\":20"},
                 {u"guildILeaderText", u"130,\"y\":95,\"width\":230,\"height\":20"},
                 {u"guildSituationText", u"30,\"y\":330,\"width\":200,\"height\":20"},
                 {u"guildDeclarationText", u"30,\"y\":170,\"width\":330,\"height\":60"},
                 {u"guildNoticeText", u"30,\"y\":260,\"width\":330,\"height\":60"},
                 {u"guildCoinsText", u"140,\"y\":120,\"width\":80,\"height\":20"},
                 {u"guildBattleApplyText", u"400,\"y\":300,\"width\":160,\"height\":20"},
                 {u"guildScoreText", u"270,\"y\":120,\"width\":80,\"height\":20"}})
            texts += std::u16string(u"<text style='gameTextField' name='") + name + u"' property='{\"x\":" + at + u"}'/>";
        // Built in the same way, without a size: "300,\"y\":147" becomes {"x":300,"y":147}.
        for (const auto& [name, at] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"declarationBtn", u"300,\"y\":147"}, {u"noticeBtn", u"300,\"y\":237"},
                 {u"backBtn", u"580,\"y\":330"}, {u"requestBtn", u"400,\"y\":20"},
                 {u"receiveBtn", u"440,\"y\":330"}, {u"cancelGuildBtn", u"510,\"y\":330"},
                 {u"applyBtn", u"560,\"y\":300"}, {u"awardLogBtn", u"480,\"y\":20"}})
            buttons += std::u16string(u"<button style='button1' name='") + name + u"' property='{\"x\":" + at + u"}'/>";
        defineSymbols(R"([{"name": "guild.Coin", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
        Constants::UIC_GUILD() = rt::XML::parse(
            rt::String(u"<Guild><npc name='npc_guild'/><guildInfo><displayObject view='guild.Coin' name='coinImg'/>") +
            rt::String(texts.c_str()) + rt::String(buttons.c_str()) +
            u"<scoreImg property='{\"x\":250,\"y\":120}'/><scrollBar height='100' property='{\"x\":650,\"y\":60}'/>"
            u"<list property='{\"x\":400,\"y\":60}'/><guildAwardLogItem>"
            u"<text style='gameTextField' name='logText'/></guildAwardLogItem></guildInfo></Guild>");
        // The tests compare against these wordings, for example "Lv " followed by level 3 as "Lv
        // 3", and the two "No ..." texts as placeholders.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200065", "Guild"}, {"200082", "No declaration"}, {"200083", "No notice"}, {"200057", "Lv "},
                 {"3000063", "Bid"}, {"3000064", "Champions bid not"}})
            setText(id, text);
        namespace FN = game::module::feature;
        open({FN::FeatureName::GUILD_GUILDS, FN::FeatureName::GUILD_INFO, FN::FeatureName::GUILD_MEMBERS,
              FN::FeatureName::GUILD_SKILLS},
             {});
        auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->guild_title = u"Wind";
        // guild() gives the creator this same nickname, which makes the player the creator of the
        // test guild.
        main->role()->nickname = u"Me";
        // Language and mail are global settings that several tests change. They are saved here,
        // before a test body runs, and put back in TearDown so that other tests do not inherit
        // them.
        language = CommonNew::language();
        mail = CommonNew::canWriteMail();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        channel->addEventListener(guild_events::GetGuildInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("info"); });
        // The text is recorded untouched behind a prefix, so spaces at its ends stay visible in
        // the comparison. All three listeners write to one vector, which also keeps the order of
        // the requests.
        channel->addEventListener(guild_events::SetGuildDeclarationEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("declaration " + static_cast<guild_events::SetGuildDeclarationEvent&>(e).declaration.toUtf8());
        });
        channel->addEventListener(guild_events::SetGuildNoticeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("notice " + static_cast<guild_events::SetGuildNoticeEvent&>(e).notice.toUtf8());
        });
    }
    void TearDown() override {
        CommonNew::setLanguage(language);
        // The accessor returns a reference, so the saved value is assigned through it.
        CommonNew::canWriteMail() = mail;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // All three listeners capture `this`; one left behind would be called on a destroyed
        // fixture.
        for (const char16_t* id : {guild_events::GetGuildInfoEvent::EVENT_ID,
                                   guild_events::SetGuildDeclarationEvent::EVENT_ID,
                                   guild_events::SetGuildNoticeEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // The tab is part of the Guild singleton, so opening again after a close reaches the same
    // window. Cases in a loop therefore close the windows and set their own role and record.
    rt::Ref<GuildInfoTab> shown() {
        auto w = game::module::guild::Guild::instance();
        ui->openWindow(w, WindowName::GUILD_INFO_TAB);
        advance(1000);
        return rt::as<GuildInfoTab>(w->panel());
    }
    // Makes the player a member of guild "g1". With withRights false the role has no rights object
    // at all, which is a different case from a rights object that grants nothing. `rewards` is
    // kept apart from the rights, as it lives on the role.
    static void member(const Rights& r, bool withRights = true, bool rewards = false) {
        auto role = rt::make<game::vo::guild::GuildRoleInfoVO>();
        role->guild_id = u"g1";
        role->is_has_rewards = rewards;
        if (withRights) {
            role->guildRightVO = rt::make<GuildRightVO>();
            role->guildRightVO->admit = r.admit;
            role->guildRightVO->declaration = r.declaration;
            role->guildRightVO->notice = r.notice;
            role->guildRightVO->title = r.title;
            role->guildRightVO->bid = r.bid;
        }
        // The role is handed over last, when its rights are filled in, because an open tab redraws
        // on this call.
        guildVO()->role_guild(role);
    }
    // Returns a new record with declaration and notice left empty, so the placeholders appear
    // unless a test writes its own text. The title holds & and < to show that it is escaped before
    // it goes into a link. The id is a parameter because it decides whether the record is drawn
    // and can be left.
    static rt::Ref<GuildInfoVO> guild(const char16_t* id = u"g1") {
        auto g = rt::make<GuildInfoVO>();
        g->guild_id = id;
        g->title = u"Wind & <Sea>";
        g->level = 3;
        g->owner_id = u"o1";
        g->owner_nickname = u"Owner";
        g->creator_id = u"c1";
        g->creator_nickname = u"Me";
        g->coins = 250000;
        g->score = 500;
        return g;
    }
    static const rt::Ref<game::vo::guild::GuildVO>& guildVO() {
        return game::model::GuildModelLocator::getInstance()->guildVO;
    }
    // Imitates the tick of the bidding clock: an event on the MAIN channel, found by its name,
    // with the remaining seconds as its value. A tab has to be open to hear it, so tests call this
    // after shown().
    static void countDown(double seconds) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"guildBidGameCDUpdate", rt::Value(seconds)));
    }
    // Sets the world activity by its category alone; the other fields keep their defaults.
    static void activity(const char16_t* category) {
        auto game = rt::make<game::vo::main::WorldGameVO>();
        game->category = category;
        game::model::MainModelLocator::getInstance()->main->guildBidWorldGameSimpleVO(game);
    }
    // Includes the notice on show, so compare it with a count taken just before the press.
    static std::size_t notices() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    // Delivers the link event straight to the field with the given text. This allows ids that the
    // drawn link does not contain, and needs no exact position of the letters.
    static void link(const rt::Ref<game::display::GameTextField>& field, const char16_t* text) {
        rt::TextEvent e(rt::TextEvent::LINK, false, false, text);
        field->dispatchEvent(e);
    }
    rt::String language;
    bool mail = true;
    std::vector<std::string> sent;
};

TEST_F(GuildInfoTabTest, TheRecordFillsTheTextsAndTheGuildIdDecidesTheLeaveButton) {
    member({});
    auto tab = shown();
    // Opening the tab asks for the guild information once; the texts are filled by the record set
    // below, which plays the reply.
    EXPECT_EQ(sent, std::vector<std::string>{"info"});
    auto g = guild();
    g->declaration = u"Sail on";
    guildVO()->selectGuildInfo(g);
    // The qualified call takes the text of the base field, which is what the reader sees, and not
    // that of GameTextField.
    EXPECT_EQ(tab->guildNameText->rt::TextField::text(), u"Wind & <Sea>");  // escaped into the link, shown as sent
    EXPECT_EQ(tab->guildLevelText->text(), u"Lv 3");
    EXPECT_EQ(tab->guildLeaderText->rt::TextField::text(), u"Owner");
    EXPECT_EQ(tab->guildScoreText->text(), u"500");
    EXPECT_EQ(tab->guildDeclarationText->text(), u"Sail on");
    EXPECT_EQ(tab->guildNoticeText->text(), u"No notice");
    EXPECT_TRUE(tab->scoreImg()->visible());
    // The icon follows the coins text, 25 past its right edge, whatever x the layout gave it. With
    // the layout's x of 140 and a width of 80 that is 245.
    EXPECT_EQ(tab->scoreImg()->x(), tab->guildCoinsText->x() + tab->guildCoinsText->width() + 25);
    EXPECT_TRUE(tab->cancelGuildBtn->visible());

    struct Case {
        const char16_t* id;
        bool filled, leave;
    };
    // An empty id counts as no guild and clears the tab. "0" fills it but cannot be left. "g2" can
    // be left although the member's role says "g1", so the button goes by the id of the shown
    // record.
    for (const Case& c : std::vector<Case>{{u"", false, false}, {u"0", true, false}, {u"g2", true, true}}) {
        SCOPED_TRACE(rt::String(c.id).toUtf8());
        guildVO()->selectGuildInfo(guild(c.id));
        EXPECT_EQ(tab->guildLevelText->text().isEmpty(), !c.filled);
        EXPECT_EQ(tab->coinImg->visible(), c.filled);
        EXPECT_EQ(tab->scoreImg()->visible(), c.filled);
        EXPECT_EQ(tab->cancelGuildBtn->visible(), c.leave);
        EXPECT_EQ(tab->guildDeclarationText->text(), c.filled ? u"No declaration" : u"");
    }
    // No record: only the reward and applicants buttons go, the texts stay.
    tab->requestBtn->setVisible(true);
    // The member has no admit right, so the button was made visible by hand first; otherwise it
    // would be hidden already and the check would prove nothing.
    guildVO()->selectGuildInfo(nullptr);
    EXPECT_FALSE(tab->requestBtn->visible());
    EXPECT_FALSE(tab->receiveBtn->visible());
    // The level is still the one drawn for "g2", the last record of the loop.
    EXPECT_EQ(tab->guildLevelText->text(), u"Lv 3");
}

TEST_F(GuildInfoTabTest, TheRightsAndTheMailSettingDecideTheEditableFields) {
    struct Case {
        const char* name;
        bool withRights;
        Rights rights;
        bool mail, rewards;
        bool declaration, notice, request, receive;
    };
    // With mail off both texts become read-only even with full rights, while the applicants button
    // stays, as it needs just the admit right. The last case has no rights object but does have
    // rewards, so the receive button must not depend on the rights.
    for (const Case& c : std::vector<Case>{
             {"all rights", true, {true, true, true}, true, true, true, true, true, true},
             {"mail off", true, {true, true, true}, false, false, false, false, true, false},
             {"notice only", true, {false, false, true}, true, false, false, true, false, false},
             {"no rights object", false, {}, true, true, false, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        // The setting and the role are in place before the tab opens, and the record arrives
        // afterwards, as in a normal session.
        CommonNew::canWriteMail() = c.mail;
        member(c.rights, c.withRights, c.rewards);
        auto tab = shown();
        guildVO()->selectGuildInfo(guild());
        // "input" is a field the player can edit and "dynamic" one that can only be read. The
        // button beside it has to agree, or a text could be edited but not sent.
        EXPECT_EQ(tab->guildDeclarationText->type(), c.declaration ? u"input" : u"dynamic");
        EXPECT_EQ(tab->declarationBtn->visible(), c.declaration);
        EXPECT_EQ(tab->guildNoticeText->type(), c.notice ? u"input" : u"dynamic");
        EXPECT_EQ(tab->noticeBtn->visible(), c.notice);
        EXPECT_EQ(tab->requestBtn->visible(), c.request);
        EXPECT_EQ(tab->receiveBtn->visible(), c.receive);
        ui->closeAllWindow();
        advance(1000);
    }
    // Without a membership both long texts are read-only.
    guildVO()->role_guild(nullptr);
    auto tab = shown();
    guildVO()->selectGuildInfo(guild());
    EXPECT_EQ(tab->guildDeclarationText->type(), u"dynamic");
    EXPECT_FALSE(tab->declarationBtn->visible());
    EXPECT_FALSE(tab->noticeBtn->visible());
}

TEST_F(GuildInfoTabTest, RenameAndProfileLinksOpenOnlyWhereAllowed) {
    struct Case {
        const char* name;
        bool title;
        const char16_t* language;
        bool opens;
    };
    // Renaming takes both the title right and a language other than "jp"; the second case has the
    // right and still opens nothing.
    for (const Case& c : std::vector<Case>{
             {"no right", false, u"en", false}, {"japanese", true, u"jp", false}, {"right", true, u"en", true}}) {
        SCOPED_TRACE(c.name);
        CommonNew::setLanguage(c.language);
        member({.title = c.title});
        auto tab = shown();
        guildVO()->selectGuildInfo(guild());
        // A real click, unlike the profile links below, so the name also has to be reachable at
        // its place in the layout.
        input().clickOn(*tab->guildNameText);
        advance(1000);
        // A panel object may still exist after its window was closed, so it also has to be on the
        // stage to count as open. The first operand keeps a null panel from being used.
        EXPECT_EQ(static_cast<bool>(game::module::guild::GuildChangeNamePanel::existing()) &&
                      game::module::guild::GuildChangeNamePanel::existing()->stage(),
                  c.opens);
        ui->closeAllWindow();
        advance(1000);
    }
    CommonNew::setLanguage(u"en");
    member({});
    auto tab = shown();
    auto g = guild();
    guildVO()->selectGuildInfo(g);
    // Records which profiles are asked for, and has to be in place before the first link.
    testsupport::ProfileWatch profiles;
    link(tab->guildCreatorText, u"c1");  // the creator is the player himself
    // "#" and "0" stand for no player, so neither may lead to a request.
    link(tab->guildLeaderText, u"#");
    link(tab->guildILeaderText, u"0");
    EXPECT_TRUE(profiles.asked().empty());
    link(tab->guildLeaderText, u"o1");
    // "s7" does not occur in the record, so the id that is asked for must come from the link
    // itself.
    link(tab->guildILeaderText, u"s7");
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"o1", "s7"}));
    // A chairman whose id is "0" opens nothing.
    g = guild();
    g->owner_id = u"0";
    guildVO()->selectGuildInfo(g);
    link(tab->guildLeaderText, u"0");
    // The list is unchanged: two requests from before and none for "0".
    EXPECT_EQ(profiles.asked(), (std::vector<std::string>{"o1", "s7"}));
}

TEST_F(GuildInfoTabTest, TheBiddingButtonFollowsTheCountDownTheActivityAndTheRight) {
    struct Case {
        const char* name;
        bool bid;
        const char16_t* category;
        double seconds;
        bool offered;
    };
    // The first case meets all three conditions, and each later one breaks a single condition, so
    // a failure points to the condition that was not honoured.
    for (const Case& c : std::vector<Case>{
             {"offered", true, u"GAME_CATEGORY_CORPS_BID", 30, true},
             {"count-down over", true, u"GAME_CATEGORY_CORPS_BID", 0, false},
             {"another activity", true, u"GAME_CATEGORY_BOSS", 30, false},
             {"no right", false, u"GAME_CATEGORY_CORPS_BID", 30, false},
         }) {
        SCOPED_TRACE(c.name);
        activity(c.category);
        member({.bid = c.bid});
        auto tab = shown();
        // Sent after the opening, since a closed tab would miss the tick.
        countDown(c.seconds);
        EXPECT_EQ(tab->applyBtn->visible(), c.offered);
        if (!c.offered) {
            EXPECT_EQ(tab->guildBattleApplyText->text(), u"");
        }
        // A new role redraws the same decision from the last count-down.
        member({.bid = c.bid});
        EXPECT_EQ(tab->applyBtn->visible(), c.offered);
        ui->closeAllWindow();
        advance(1000);
        // The tab object is still held here, so this shows that closing hides the button and does
        // not leave it for the next opening.
        EXPECT_FALSE(tab->applyBtn->visible());
    }
}

TEST_F(GuildInfoTabTest, AChampionGuildIsToldInsteadOfTheBiddingPanel) {
    activity(u"GAME_CATEGORY_CORPS_BID");
    member({.bid = true});
    auto tab = shown();
    countDown(30);
    // Has to hold before the press, as a hidden button would take no click and the test would stop
    // meaning anything.
    ASSERT_TRUE(tab->applyBtn->visible());
    auto champion = rt::make<game::vo::guild::GuildInfoVO>();
    // The same id as the guild in the member's role, which makes the player's own guild the
    // champion.
    champion->guild_id = u"g1";
    game::model::MainModelLocator::getInstance()->main->champion(champion);
    const auto before = notices();
    input().clickOn(*tab->applyBtn);
    EXPECT_EQ(notices(), before + 1);
    EXPECT_FALSE(game::module::gameUI::worldActivity::guildBattle::GuildBattleApplyPanel::exists());
    // Changes the object in place without calling the setter again, so the id has to be read at
    // the moment of the press.
    champion->guild_id = u"g9";
    // Counted again, because the notice from the first press is still on show or waiting.
    const auto told = notices();
    input().clickOn(*tab->applyBtn);
    EXPECT_EQ(notices(), told) << "another guild's championship is not told";
    // The panel gets time to open before it is looked for; the notice count above is taken at
    // once.
    advance(1000);
    EXPECT_TRUE(game::module::gameUI::worldActivity::guildBattle::GuildBattleApplyPanel::exists());
}

TEST_F(GuildInfoTabTest, TheAwardLogListIsRebuiltAndAnEmptyLogHidesTheBar) {
    member({});
    auto tab = shown();
    // Turns plain lines into the map of log entries that the setter expects. An empty list gives
    // an empty map, not a null one.
    const auto log = [](std::vector<const char16_t*> lines) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto* line : lines)
            map->add(rt::Value(game::vo::guild::GuildAwardLogSimpleVO::getInstanceByObject(rt::Value(line))));
        guildVO()->guildAwardLogHashmap(map);
    };
    log({u"a", u"b", u"c"});
    // The reference keeps the old list alive after it is replaced, so the test can see both that a
    // new list was made and that the old one lost its parent.
    const auto first = tab->list();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->numChildren(), 3);
    EXPECT_EQ(rt::as<game::module::guild::GuildAwardLogInfoItem>(first->getChildAt(1))->logText->text(), u"b");
    log({u"d"});
    EXPECT_NE(tab->list(), first);
    EXPECT_FALSE(first->parent());
    log({});
    EXPECT_EQ(tab->list()->numChildren(), 0);
    // The inner bar may not exist yet; absent and hidden are both accepted.
    EXPECT_FALSE(tab->scrollBar()->scrollBar && tab->scrollBar()->scrollBar->visible());
}

TEST_F(GuildInfoTabTest, TheTextsGoAsTypedAndJapaneseEmptiesTheSentField) {
    // The sending is the same in both languages; they differ in what stays in the field
    // afterwards.
    for (const char16_t* lang : {u"en", u"jp"}) {
        SCOPED_TRACE(rt::String(lang).toUtf8());
        CommonNew::setLanguage(lang);
        CommonNew::canWriteMail() = true;
        member({.declaration = true, .notice = true});
        auto tab = shown();
        guildVO()->selectGuildInfo(guild());
        sent.clear();
        // Leading and trailing spaces are kept, so the recorded line has three spaces after the
        // word: one from the listener's prefix and two from the text.
        tab->guildDeclarationText->setText(u"  Fair winds ");
        tab->guildNoticeText->setText(u"Meet at dawn");
        input().clickOn(*tab->declarationBtn);
        input().clickOn(*tab->noticeBtn);
        EXPECT_EQ(sent, (std::vector<std::string>{"declaration   Fair winds ", "notice Meet at dawn"}));
        const bool jp = rt::String(lang) == u"jp";
        // With "jp" a sent field is empty and does not fall back to its placeholder; with "en" the
        // sent text stays.
        EXPECT_EQ(tab->guildDeclarationText->text(), jp ? u"" : u"  Fair winds ");
        EXPECT_EQ(tab->guildNoticeText->text(), jp ? u"" : u"Meet at dawn");
        ui->closeAllWindow();
        advance(1000);
    }
}

// An empty declaration or notice shows its placeholder; the player's first edit in the field
// (a typed character, a deleted one) takes the placeholder away, and what goes out is only what
// the player wrote: the empty text for a field left as it was.
TEST_F(GuildInfoTabTest, ThePlaceholdersGiveWayToTheFirstEditAndAreNeverSent) {
    // `edit` receives the input driver once the field has been clicked. `shown` is null when the
    // placeholder is expected to remain, and `sent` is the text after the kind prefix, empty when
    // the player wrote nothing.
    struct Case {
        const char* name;
        std::function<void(rt::InputDriver&)> edit;
        const char16_t* shown;  // the field after the edit
        const char* sent;
    };
    // The cases separate deleting from typing: one backspace takes away the whole placeholder and
    // not just its last letter, and text typed after that must not bring it back. "left alone"
    // shows that a click without an edit keeps the placeholder, yet sends an empty text.
    const std::vector<Case> cases = {
        {"typed", [](rt::InputDriver& in) { in.type(u"Fair winds"); }, u"Fair winds", "Fair winds"},
        // The tap leaves the caret after the placeholder's last letter.
        {"deleted", [](rt::InputDriver& in) { in.key(rt::Keyboard::BACKSPACE); }, u"", ""},
        {"deleted then typed",
         [](rt::InputDriver& in) {
             in.key(rt::Keyboard::BACKSPACE);
             in.type(u"Hi");
         },
         u"Hi", "Hi"},
        {"left alone", [](rt::InputDriver&) {}, nullptr, ""},
    };
    CommonNew::setLanguage(u"en");
    CommonNew::canWriteMail() = true;
    member({.declaration = true, .notice = true});
    auto tab = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's text is still in the fields, so a new record is needed to bring back the
        // placeholders and the state that goes with them.
        guildVO()->selectGuildInfo(guild());  // a new record, declaration and notice empty
        // The same steps run on both fields, so a rule applied to just one of them shows up under
        // the name of the other.
        for (const auto& [field, placeholder, button, kind] :
             {std::tuple{tab->guildDeclarationText, u"No declaration", tab->declarationBtn, "declaration"},
              std::tuple{tab->guildNoticeText, u"No notice", tab->noticeBtn, "notice"}}) {
            SCOPED_TRACE(kind);
            ASSERT_EQ(field->type(), u"input");
            EXPECT_EQ(field->text(), placeholder) << "the empty text's placeholder is shown";
            sent.clear();
            // The click gives the field the focus, without which the keys in `edit` would not
            // reach it.
            input().clickOn(*field);
            c.edit(input());
            EXPECT_EQ(field->text(), c.shown ? rt::String(c.shown) : rt::String(placeholder));
            input().clickOn(*button);
            // One request per press: the prefix shows that the button sent its own field, and an
            // empty text is still sent instead of being held back.
            EXPECT_EQ(sent, std::vector<std::string>{std::string(kind) + " " + c.sent});
        }
    }
    // A written declaration is no placeholder: it is sent as it stands.
    auto written = guild();
    // The text equals the placeholder's wording on purpose. A tab that recognised the placeholder
    // by comparing strings would send an empty declaration here, so it has to remember whether it
    // put the text there itself.
    written->declaration = u"No declaration";
    guildVO()->selectGuildInfo(written);
    sent.clear();
    input().clickOn(*tab->declarationBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"declaration No declaration"});
}

}  // namespace
