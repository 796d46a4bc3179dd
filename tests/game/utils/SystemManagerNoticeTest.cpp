// The reaction to each notice type, the notice texts, and hostile notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "rt/DynObject.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "support/NoticeFixture.h"

namespace {

using game::utils::SystemManager;
using game::utils::WorldGameActivityManager;
using Lines = std::vector<std::string>;

// Adds the notice texts and a few accessors to NoticeFixture, whose recorders catch chat lines,
// marquee texts, events, view calls and HUD calls. Tests feed a notice to SystemManager, move the
// fixture's clock where the reaction is delayed, then compare the recorders with exact lists, so
// an extra reaction fails a test just as a missing one does.
class SystemManagerNoticeTest : public testsupport::NoticeFixture {
protected:
    // Runs once by itself before a test and again by hand after rt::Singletons::reset() in the
    // table tests. State that a row relies on therefore belongs here or in the loop body, and
    // setting it twice must do no harm.
    void SetUp() override {
        NoticeFixture::SetUp();
        language["200821"] = "Bid done";
        // The numbered places take the '|' fields of the notice in order:
        // NOTIFY_GUILD_OFFICE@Ann|Admiral puts Ann in {0} and Admiral in {1}, each wrapped in its
        // own font colour.
        language["200823"] = "{0} is now {1}";
        language["200824"] = "{0} joined {1}";
        language["200825"] = "{0} was kicked from {1}";
        language["200827"] = "{0} left {1}";
        // Carries a colour tag of its own beside the place for the guild name, so the join alert
        // shows that both tags change to the alert's colour, not just the inserted one.
        language["200868"] = "You joined <font color='#00ffff'>x</font>{0}";
        language["200869"] = "You were kicked from {0}";
        language["200866"] = "A harbour is popular";
        language["200867"] = "The popular harbour is over";
        language["200829"] = "Exchange refreshed";
        language["200822"] = "{0} beat you: {1}";
        language["3000084"] = "watch";
        language["200820"] = "Mail from {0}";
        language["200826"] = "Report {0}";
        language["200889"] = "Tokens are back";
    }
    // Looks the instance up at each call, because several tests reset the singletons halfway and a
    // reference kept from before would not be the object under test afterwards.
    static SystemManager& system() { return *SystemManager::getInstance(); }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // An entry is the call name, a colon and the arguments joined by '|', for example
    // alert.show:text|OK|false|alert3.
    std::vector<std::string> alerts() const { return callsNamed("alert.show"); }
};

TEST_F(SystemManagerNoticeTest, EachTypeHasItsReaction) {
    // A row states the complete output of one notice; an empty list means that nothing may reach
    // that recorder.
    struct Case {
        const char16_t* notice;
        // A chat line is written as its text followed by properties such as tip=NOTIFY, so a row
        // that lacks isBroadCast=true also checks that the line is not marked as a broadcast.
        Lines lines;
        Lines marquee;
        Lines events;
        Lines views;
        Lines hud;
    };
    // Harmless markup such as <b> and <u> stays in server text, while <img> is dropped and "Half
    // <img src='x'>left" becomes "Half left". A stop without an id or with two fields hides the
    // world activity; the single id 404, which matches no game added here, changes nothing. An
    // unknown type, a bare '@' and an empty string must pass without output.
    const Case cases[] = {
        {u"NOTIFY_ROLE", {}, {}, {"roleGetInfoEvent"}, {}, {}},
        {u"NOTIFY_BOSS_APPEAR@The <b>Kraken</b> rises", {"The <b>Kraken</b> rises tip=NOTIFY isBroadCast=true channel=0"},
         {"The <b>Kraken</b> rises"}, {"HarborBossKillerRankEvent"}, {}, {}},
        {u"NOTIFY_BOSS_BLOOD@Half <img src='x'>left", {"Half left isBroadCast=true channel=0"}, {"Half left"}, {}, {}, {}},
        {u"NOTIFY_GAME_MESSAGE@Storm", {"Storm isBroadCast=true channel=0"}, {"Storm"}, {}, {}, {}},
        {u"NOTIFY_BOSS_ATTACK@10|20", {}, {}, {}, {"bossInfo.addLifeText:10|20"}, {}},
        {u"NOTIFY_BOSS_ATTACK", {}, {}, {}, {}, {}},
        {u"NOTIFY_BID_COMPLETE", {"Bid done tip=NOTIFY channel=0"}, {}, {}, {}, {}},
        {u"NOTIFY_EXCHANGE_REFRESH", {"Exchange refreshed tip=NOTIFY channel=0"}, {}, {}, {}, {}},
        {u"NOTIFY_GUILD_OFFICE@Ann|Admiral",
         {"<font color='#00fe00'>Ann</font> is now <font color='#00ffff'>Admiral</font> tip=NOTIFY channel=0"}, {}, {}, {}, {}},
        {u"NOTIFY_POPULAR_APPEAR", {"A harbour is popular channel=0"}, {"A harbour is popular"}, {}, {}, {}},
        {u"NOTIFY_GAME_PROCESS@3|4", {}, {}, {}, {"popular.addLeftText:3|4"}, {}},
        {u"NOTIFY_GAME_PROCESS", {}, {}, {}, {}, {}},
        {u"NOTIFY_CORPS_ATTACK@1|2@3|4", {}, {}, {}, {"corps.addCorpsText:1|2@3|4"}, {}},
        {u"NOTIFY_KUAFU_SIGNUP@Sign up <u>now</u>", {"Sign up <u>now</u> isBroadCast=true channel=0"}, {},
         {"assistentGetGameListEvent:false"}, {}, {}},
        {u"NOTIFY_KUAFU_BILLBOARD@Final", {"Final isBroadCast=true channel=0"}, {}, {"assistentGetGameListEvent:false"}, {}, {}},
        {u"NOTIFY_GAME_STOP", {}, {}, {}, {}, {"hideWorldActivity"}},
        {u"NOTIFY_GAME_STOP@1|2", {}, {}, {}, {}, {"hideWorldActivity"}},
        {u"NOTIFY_GAME_STOP@404", {}, {}, {}, {}, {}},
        {u"NOTIFY_ACTIVITY_REWARD", {}, {}, {}, {}, {}},
        {u"CHAT_LOGIN_SUCCESS", {}, {}, {}, {}, {}},
        {u"SOMETHING_ELSE@1|2", {}, {}, {}, {}, {}},
        {u"@", {}, {}, {}, {}, {}},
        {u"", {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.notice).toUtf8());
        rt::Singletons::reset();
        // The test framework calls SetUp once per test, so after the reset the fixture has to be
        // built again by hand, or the row would run without its texts and recorders.
        SetUp();
        system().initEvent(c.notice);
        // Lets delayed fetches run before the lists are compared. 20 s lies beyond the longest
        // delay these tests expect, the 19 s of a world game start.
        advance(20000);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(marquee->texts, c.marquee);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(views.log(), c.views);
        EXPECT_EQ(hudChanges(), c.hud);
        EXPECT_TRUE(alerts().empty());
    }
}

TEST_F(SystemManagerNoticeTest, FollowUpFetchesComeLaterAndOnce) {
    // A fixed seed repeats the same random delays in each run, so a failure can be reproduced.
    com::norrik::utils::MyRandom::seed(7);
    // Two boss notices a few ms apart at sea: one boss fetch, one harbour fetch, within 9 ms.
    main()->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
    // With the scene set to NAVIGATE a boss notice also asks for the harbours. The same type in
    // the reaction table, where no scene is set, expects the boss event alone.
    system().initEvent(u"NOTIFY_BOSS_APPEAR@a");
    advance(1);
    // Arrives while the fetches of the first notice are still pending; it must not add a second
    // pair, which the two-entry list below would reveal.
    system().initEvent(u"NOTIFY_BOSS_APPEAR@b");
    EXPECT_TRUE(events.empty());
    advance(9);
    // Either fetch may fire first, so the list is sorted before the comparison. Upper case sorts
    // before lower case, which puts HarborBossKillerRankEvent ahead of discoverGetHarborsEvent.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (Lines{"HarborBossKillerRankEvent", "discoverGetHarborsEvent:true|false|false"}));

    // A world game starts: its data is fetched 0 to 19 s later, once.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        events.clear();
        // Ten rounds draw ten delays, and the fetch must have arrived after 19000 ms in each. The
        // further minute then shows that no second fetch follows.
        system().initEvent(u"NOTIFY_GAME_START@17");
        advance(19000);
        EXPECT_EQ(events, (Lines{"assistentGetGameByIdEvent:17"}));
        advance(60000);
        EXPECT_EQ(events.size(), 1u);
    }
    events.clear();
    // An empty id and a missing id must both schedule nothing, rather than a fetch for an empty
    // game id.
    system().initEvent(u"NOTIFY_GAME_START@");
    system().initEvent(u"NOTIFY_GAME_START");
    advance(60000);
    EXPECT_TRUE(events.empty());
}

TEST_F(SystemManagerNoticeTest, AStopClosesItsOwnGameOnly) {
    language["200867"] = "x";
    // The third argument is the game's stop text. Its script tags are removed when shown but the
    // word between them stays, giving "The boat sails away".
    addGame(5, WorldGameActivityManager::GAME_CATEGORY_GOLDEN_BOAT, u"The boat <script>sails</script> away");
    addGame(6, WorldGameActivityManager::GAME_CATEGORY_CORPS, u"corps over");
    // An earlier notice's single parameter does not carry over to a stop without one.
    system().initEvent(u"NOTIFY_BOSS_ATTACK@5");
    system().initEvent(u"NOTIFY_GAME_STOP");
    EXPECT_EQ(hudChanges(), Lines{"hideWorldActivity"});
    EXPECT_EQ(main()->worldGameHashMap()->length(), 2);

    // Drops the first stop's HUD call so that the next check sees the second stop alone. Chat
    // lines and marquee are kept on purpose: their one-entry lists below also prove that the bare
    // stop wrote no text.
    hud->calls.clear();
    system().initEvent(u"NOTIFY_GAME_STOP@5");
    // The category of the stopped game picks the HUD call: the golden boat has its own, in place
    // of the general hideWorldActivity.
    EXPECT_EQ(hudChanges(), Lines{"hideGoldenBoat"});
    EXPECT_EQ(marquee->texts, Lines{"The boat sails away"});
    EXPECT_EQ(lines(), Lines{"The boat sails away isBroadCast=true channel=0"});
    EXPECT_TRUE(main()->worldGameHashMap()->getValueByKey(rt::Value(5)).isNull());

    // The guild battle's end closes it without a line.
    system().initEvent(u"NOTIFY_GAME_STOP@6");
    // Still the one line from game 5: the stop text "corps over" is not shown, although the game
    // itself leaves the map.
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(main()->worldGameHashMap()->length(), 0);
}

TEST_F(SystemManagerNoticeTest, MaintenanceTimesOnlyFromNumbers) {
    struct Case {
        const char16_t* notice;
        // Closing time carried by the notice, or 0 where the notice must leave it unset.
        double close;
        double start;
    };
    // The fields are taken as closing time, then start time. One field that is not a number
    // rejects both, even if the other is good. With three fields the first still counts as the
    // closing time but the start stays 0.
    const Case cases[] = {
        {u"NOTIFY_MAINTAIN@5000|9000", 5000, 9000},
        {u"NOTIFY_MAINTAIN@5000", 5000, 0},
        {u"NOTIFY_MAINTAIN@soon|9000", 0, 0},
        {u"NOTIFY_MAINTAIN@5000|later", 0, 0},
        {u"NOTIFY_MAINTAIN@", 0, 0},
        {u"NOTIFY_MAINTAIN", 0, 0},
        {u"NOTIFY_MAINTAIN@1|2|3", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.notice).toUtf8());
        rt::Singletons::reset();
        SetUp();
        system().initEvent(c.notice);
        auto time = game::utils::ServerTimeManager::getInstance();
        // The getter returns the time shifted by gap, so adding gap back gives the number from the
        // notice: 5000 for NOTIFY_MAINTAIN@5000|9000. An unset time gives 0 by the same sum.
        EXPECT_EQ(time->closeTime() + time->gap, c.close);
        EXPECT_EQ(time->startTime() + time->gap, c.start);
    }
}

TEST_F(SystemManagerNoticeTest, GuildNoticesTouchOnlyThePlayerConcerned) {
    // Besides the output, a row gives the player's guild state after the notice. "Me" is the
    // player's own name and "Tide" the guild title held before it, so "Tide" in a row means
    // untouched.
    struct Case {
        const char16_t* notice;
        Lines lines;
        Lines alerts;
        const char* guildTitle;
        // Whether the player's role_guild object is still set afterwards.
        bool membership;
    };
    // A join or kick of the player adds an alert to the chat line, with #00ffff replaced by
    // #0b7200 throughout the alert's text. The player's own exit clears the guild just as a kick
    // does, but uses the same sentence as for other members and raises no alert.
    const Case cases[] = {
        {u"NOTIFY_GUILD_JOIN@Ann|Sharks",
         {"<font color='#00fe00'>Ann</font> joined <font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"}, {}, "Tide", true},
        {u"NOTIFY_GUILD_JOIN@Me|Sharks",
         {"You joined <font color='#00ffff'>x</font><font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"},
         {"alert.show:You joined <font color='#0b7200'>x</font><font color='#0b7200'>Sharks</font>|OK|false|alert3"}, "Sharks",
         true},
        {u"NOTIFY_GUILD_KICK@Me|Sharks", {"You were kicked from <font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"},
         {"alert.show:You were kicked from <font color='#0b7200'>Sharks</font>|OK|false|alert3"}, "", false},
        {u"NOTIFY_GUILD_KICK@Ann|Sharks",
         {"<font color='#00fe00'>Ann</font> was kicked from <font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"}, {}, "Tide",
         true},
        {u"NOTIFY_GUILD_EXIT@Me|Sharks",
         {"<font color='#00fe00'>Me</font> left <font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"}, {}, "", false},
        {u"NOTIFY_GUILD_EXIT@Ann|Sharks",
         {"<font color='#00fe00'>Ann</font> left <font color='#00ffff'>Sharks</font> tip=NOTIFY channel=0"}, {}, "Tide", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.notice).toUtf8());
        rt::Singletons::reset();
        SetUp();
        // Removes calls recorded during set-up, so that alerts() holds what the notice itself
        // caused.
        clearCalls();
        auto guild = game::model::GuildModelLocator::getInstance()->guildVO;
        // The membership object has to exist beforehand; otherwise a false result after a kick or
        // exit would prove nothing.
        guild->role_guild(rt::make<game::vo::guild::GuildRoleInfoVO>());
        system().initEvent(c.notice);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(main()->role()->guild_title.toUtf8(), c.guildTitle);
        EXPECT_EQ(static_cast<bool>(guild->role_guild()), c.membership);
    }
}

// A join stores its name in nickname, while an exit does not set it, as the table of notice texts
// shows. After the player's own join the stored name is still "Me", so the exit has to compare the
// name in its own fields, here Ann, or the player would lose the guild.
TEST_F(SystemManagerNoticeTest, AnotherMembersExitAfterMyOwnJoinLeavesMyGuild) {
    auto guild = game::model::GuildModelLocator::getInstance()->guildVO;
    guild->role_guild(rt::make<game::vo::guild::GuildRoleInfoVO>());
    system().initEvent(u"NOTIFY_GUILD_JOIN@Me|Tide");
    system().initEvent(u"NOTIFY_GUILD_EXIT@Ann|Tide");
    EXPECT_EQ(main()->role()->guild_title.toUtf8(), "Tide");
    EXPECT_TRUE(static_cast<bool>(guild->role_guild()));
}

TEST_F(SystemManagerNoticeTest, AForcedLogOutQuitsOnlyThroughItsOkButton) {
    // Set before the notice, since the log-out is expected as the AppLoginOut event on the AppMain
    // dispatcher.
    game::common::AppConfig::isApp() = true;
    int logouts = 0;
    game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(u"AppLoginOut",
                                                                                      [&](rt::Event&) { ++logouts; });
    system().initEvent(u"NOTIFY_USER_QUIT@You are <b>out</b>");
    // Stops the test here if the alert is missing, because the button press below needs one. The
    // markup of the server's text is kept.
    ASSERT_EQ(alerts(), Lines{"alert.show:You are <b>out</b>|OK|true|alert3"});
    // Showing the alert must not log the player out by itself; the count may rise only after OK is
    // pressed.
    EXPECT_EQ(logouts, 0);
    pressAlertButton("OK");
    EXPECT_EQ(logouts, 1) << "the role panel's quit";
    // Without this the first alert would still be in the record and hide the result of the notice
    // without text, which must raise none.
    clearCalls();
    system().initEvent(u"NOTIFY_USER_QUIT");
    EXPECT_TRUE(alerts().empty());
}

TEST_F(SystemManagerNoticeTest, TheBossLeavesTheArenaShownAndTheListKeepsItsGameLast) {
    auto boss = rt::make<game::vo::boss::BossVO>();
    // Values other than 0, so that the zeroes checked after the notice must come from it. The test
    // keeps its reference to the same object the model holds.
    boss->life = 50;
    boss->left_seconds = 30;
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
    // Added before game 4, so it starts ahead of it; finding it at index 1 afterwards shows that
    // it was moved to the end and not removed.
    auto game = addGame(3, WorldGameActivityManager::GAME_CATEGORY_BOSS);
    addGame(4, WorldGameActivityManager::GAME_CATEGORY_STORY);
    // Marks game 3 as the running boss activity. The kill notice clears this field and sets the
    // remaining count and seconds of the game to 0.
    main()->bossWorldGameSimpleVO(game);
    system().initEvent(u"NOTIFY_BOSS_KILL@Killed by <font color='#ff0000'>Ann</font>");
    EXPECT_EQ(boss->life, 0);
    EXPECT_EQ(boss->left_seconds, 0u);
    EXPECT_FALSE(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO());
    EXPECT_EQ(hudChanges(), (Lines{"setBossBattleDisplay:false|true", "hideBossActivity"}));
    // The hide call on the boss panel is expected twice, after the calls to the sea and harbour
    // views. The list is exact, so a change in their order or number fails here.
    EXPECT_EQ(views.log(), (Lines{"navigate.setBossDisappear", "harbour.setBossImgDisappear", "bossInfo.hide", "bossInfo.hide"}));
    EXPECT_EQ(marquee->texts, Lines{"Killed by <font color='#ff0000'>Ann</font>"});
    EXPECT_EQ(lines(), Lines{"Killed by <font color='#ff0000'>Ann</font> isBroadCast=true channel=0"});
    EXPECT_FALSE(main()->bossWorldGameSimpleVO());
    EXPECT_EQ(game->left, 0);
    EXPECT_EQ(game->left_seconds, 0u);
    auto map = main()->worldGameHashMap();
    // An assertion that ends the test, because the next line reads index 1 and needs both games to
    // be present.
    ASSERT_EQ(map->length(), 2);
    EXPECT_EQ(map->getValueByIndex(1).as<game::vo::main::WorldGameVO>(), game);

    // Without any boss activity the line and the boss handler still come.
    rt::Singletons::reset();
    SetUp();
    system().initEvent(u"NOTIFY_BOSS_DISAPPEAR@Gone");
    EXPECT_EQ(lines(), Lines{"Gone isBroadCast=true channel=0"});
    EXPECT_EQ(hudChanges(), (Lines{"setBossBattleDisplay:false|true", "hideBossActivity"}));
}

TEST_F(SystemManagerNoticeTest, PopularHarbourEndsAndEquipmentAndTaskNotices) {
    auto popular = addGame(8, WorldGameActivityManager::GAME_CATEGORY_POPULARL);
    // Unlike the stop notices, this one names no game. The popular harbour's entry must still run
    // out, which shows in the reference kept from addGame.
    system().initEvent(u"NOTIFY_POPULAR_DISAPPEAR");
    EXPECT_EQ(popular->left_seconds, 0u);
    EXPECT_EQ(lines(), Lines{"The popular harbour is over channel=0"});

    // No fragment table loaded: the notice gets no item and shows nothing.
    system().initEvent(u"NOTIFY_EQUIP_INTEGRATABLE@77");
    const auto& notice = game::module::gameUI::result::ResultItemNotifyTipPanel::getInstance();
    EXPECT_FALSE(notice->isShow());
    // Checked along with isShow(), since an item could be held by the panel without being visible.
    EXPECT_TRUE(notice->held().isNullish());
    system().initEvent(u"NOTIFY_EQUIP_INTEGRATABLE");
    EXPECT_FALSE(notice->isShow());

    // A task id that is not a number is task 0, which is no task.
    system().initEvent(u"NOTIFY_TASK_COMPLETE@abc");
    // Had "abc" been taken as a real task, a call to the button recorder would be expected here,
    // as it is for known tasks.
    EXPECT_TRUE(buttons->calls.empty());
}

TEST_F(SystemManagerNoticeTest, NoticeTexts) {
    // Calls the text builder directly and also checks what it leaves behind in splitArr and
    // nickname, which other steps can read after it.
    struct Case {
        const char16_t* type;
        const char16_t* params;
        const char* text;  // null: none
        // The raw fields, filled for types that split their parameters at '|' and left empty for
        // the others, even when they show a parameter.
        std::vector<std::string> split;
        const char* nickname;
    };
    // Names and other fields are escaped, so <b>Ann</b> appears as literal text, while splitArr
    // keeps it raw. An arena report needs four fields: backslashes are dropped, the first two join
    // as "Ann|Bob" for {0}, the third fills {1} and the fourth goes into the battle link; three
    // fields give no text. In boss and vote texts the showRole link and the font size survive, but
    // the javascript link and the onclick attribute go, leaving a lone closing tag.
    const Case cases[] = {
        {u"NOTIFY_NEW_EMAIL", u"Ann", "<a href='event:showInformation'><u>Mail from <font color='#00fe00'>Ann</font></u></a>", {}, ""},
        {u"NOTIFY_NEW_EMAIL", u"<a href='event:showRole@1|x'>Ann</a>",
         "<a href='event:showInformation'><u>Mail from <font color='#00fe00'>&lt;a href=&apos;event:showRole@1|x&apos;&gt;Ann&lt;/a&gt;</font></u></a>",
         {}, ""},
        {u"NOTIFY_BID_COMPLETE", u"", "Bid done", {}, ""},
        {u"NOTIFY_ARENA", u"A\\nn|Bo\\b|12|99",
         "Ann|Bob beat you: <font color='#00fe00'>12</font><a href='event:showShareBattle@99'><font color='#00ffff'><u>watch</u></font></a>",
         {"Ann", "Bob", "12", "99"}, ""},
        {u"NOTIFY_ARENA", u"A|B|1", nullptr, {"A", "B", "1"}, ""},
        {u"NOTIFY_GUILD_OFFICE", u"<b>Ann</b>|Cap", "<font color='#00fe00'>&lt;b&gt;Ann&lt;/b&gt;</font> is now <font color='#00ffff'>Cap</font>",
         {"<b>Ann</b>", "Cap"}, ""},
        {u"NOTIFY_GUILD_JOIN", u"Ann|Sharks", "<font color='#00fe00'>Ann</font> joined <font color='#00ffff'>Sharks</font>",
         {"Ann", "Sharks"}, "Ann"},
        {u"NOTIFY_GUILD_KICK", u"Me|Sharks", "You were kicked from <font color='#00ffff'>Sharks</font>", {"Me", "Sharks"}, "Me"},
        {u"NOTIFY_GUILD_KICK", u"Ann", "<font color='#00fe00'>Ann</font> was kicked from <font color='#00ffff'></font>", {"Ann"}, "Ann"},
        {u"NOTIFY_NEW_REPORT", u"Sea", "Report <font color='#00fe00'>Sea</font>", {"Sea"}, ""},
        {u"NOTIFY_GUILD_EXIT", u"Ann|T", "<font color='#00fe00'>Ann</font> left <font color='#00ffff'>T</font>", {"Ann", "T"}, ""},
        {u"NOTIFY_TOKEN_RESUME", u"title", "Tokens are back", {}, ""},
        {u"NOTIFY_EXCHANGE_REFRESH", u"", "Exchange refreshed", {}, ""},
        {u"NOTIFY_BOSS_APPEAR", u"<a href='event:showRole@1|Me'>Me</a> <a href='event:javascript:x'>y</a>",
         "<a href='event:showRole@1|Me'>Me</a> y</a>", {}, ""},
        {u"NOTIFY_KUAFU_VOTE_8TO4_END", u"<font size='14' onclick='x'>Vote</font>", "<font size='14'>Vote</font>", {}, ""},
        {u"NOTIFY_MAINTAIN", u"1|2", nullptr, {"1", "2"}, ""},
        {u"NOTIFY_GAME_START", u"5", nullptr, {}, ""},
        {u"NOTIFY_GAME_STOP", u"5", nullptr, {}, ""},
        {u"NOTIFY_ROLE", u"", nullptr, {}, ""},
        {u"NOTIFY_TASK_COMPLETE", u"5", nullptr, {}, ""},
        {u"NOTIFY_KUAFU_UNKNOWN", u"x", nullptr, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.type).toUtf8() + "@" + rt::String(c.params).toUtf8());
        rt::Singletons::reset();
        SetUp();
        const rt::String text = system().getValueByNotify(c.type, c.params);
        if (c.text) {
            EXPECT_EQ(text.toUtf8(), c.text);
        } else {
            // A type without text must return null and not an empty string, so that a caller can
            // tell the two apart.
            EXPECT_TRUE(text.isNull()) << text.toUtf8();
        }
        std::vector<std::string> split;
        // Read after the call above, which fills it. The reset for each row keeps an earlier row's
        // fields from showing up here.
        for (const auto& f : system().splitArr()) split.push_back(f.toUtf8());
        EXPECT_EQ(split, c.split);
        EXPECT_EQ(system().nickname().toUtf8(), c.nickname);
    }
    // The current world activity's stop text for a stop without its game.
    auto current = rt::make<game::vo::main::WorldGameVO>();
    current->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
    current->info->stop_text = u"All <i>over</i>";
    // This makes the difference from the table's NOTIFY_GAME_STOP row, where no current activity
    // is set and the text is null. The italic tags are removed from the stop text.
    main()->currentWorldGameSimpleVO(current);
    EXPECT_EQ(system().getValueByNotify(u"NOTIFY_GAME_STOP", u"").toUtf8(), "All over");
}

TEST_F(SystemManagerNoticeTest, TheTextFormsOfSystemMessages) {
    // One input goes through three functions: the part before '@', the bare notice type, and the
    // text to display.
    struct Case {
        const char16_t* in;
        const char* category;
        const char* notifyString;
        const char* shown;
    };
    // The prefix SYSTEM plus two digits is eight characters long. getNotifyString cuts it only
    // when an '@' follows: SYSTEM04NOTIFY_ROLE@1|2 gives NOTIFY_ROLE, but without '@' the input
    // comes back whole. "SYS@" is shorter than the prefix and is also returned unchanged. A known
    // type without a text shows an empty string, plain words show without their prefix.
    const Case cases[] = {
        {u"SYSTEM04NOTIFY_ROLE@1|2", "SYSTEM04NOTIFY_ROLE", "NOTIFY_ROLE", ""},
        {u"SYSTEM04NOTIFY_ROLE", "SYSTEM04NOTIFY_ROLE", "SYSTEM04NOTIFY_ROLE", ""},
        {u"SYSTEM04NOTIFY_EXCHANGE_REFRESH", "SYSTEM04NOTIFY_EXCHANGE_REFRESH", "SYSTEM04NOTIFY_EXCHANGE_REFRESH", "Exchange refreshed"},
        {u"SYSTEM00Plain words", "SYSTEM00Plain words", "SYSTEM00Plain words", "Plain words"},
        {u"@x", "", "@x", "@x"},
        {u"SYS@", "SYS", "SYS@", "SYS@"},
        {u"", "", "", ""},
        {u"hello", "hello", "hello", "hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.in).toUtf8());
        EXPECT_EQ(SystemManager::initNotifyCategory(c.in).toUtf8(), c.category);
        EXPECT_EQ(SystemManager::getNotifyString(c.in).toUtf8(), c.notifyString);
        EXPECT_EQ(system().initString(c.in).toUtf8(), c.shown);
    }
    // Prefix and type are joined and "@title" is appended, so the result has the separator that
    // getNotifyString looks for.
    EXPECT_EQ(SystemManager::initSystemCode(u"SYSTEM04", u"NOTIFY_TOKEN_RESUME").toUtf8(), "SYSTEM04NOTIFY_TOKEN_RESUME@title");
    EXPECT_EQ(system().initNotify(u"NOTIFY_EXCHANGE_REFRESH").toUtf8(), "Exchange refreshed");

    system().addChatDisplay(u"plain");
    // The tip text is what follows the second '@', here "tip text"; a string without separators is
    // shown whole. The empty string and the number 42 add no line, so three lines remain in all.
    system().showTipInformation(rt::Value(u"a@b@tip text"));
    system().showTipInformation(rt::Value(u""));
    system().showTipInformation(rt::Value(42));
    system().showTipInformation(rt::Value(u"no separator"));
    // The argument selects which properties are printed after the text, here including ones that
    // the default form leaves out.
    EXPECT_EQ(lines({u"tip", u"channel", u"name", u"mine"}),
              (Lines{"plain channel=0 name=null mine=true", "tip text tip=TIP channel=11 name=null mine=true",
                     "no separator tip=TIP channel=11 name=null mine=true"}));
}

TEST_F(SystemManagerNoticeTest, HostileNoticesAreHandledAndBounded) {
    // The parameter is 1 << 20 opening angle brackets, the worst case for escaping, since each
    // grows to the four characters of &lt;.
    std::u16string huge = u"NOTIFY_GAME_MESSAGE@";
    huge.append(1 << 20, u'<');
    std::u16string fields = u"NOTIFY_GUILD_OFFICE@";
    for (int i = 0; i < 10000; ++i) fields += u"a|";
    std::u16string maintain = u"NOTIFY_MAINTAIN@";
    for (int i = 0; i < 10000; ++i) maintain += u"1|";
    // The last two notices have no type before the '@'. All five go in twice, first as a notice
    // and then as the body of a clicked chat message with the system prefix.
    for (const std::u16string& notice : {huge, fields, maintain, std::u16string(u"@"), std::u16string(u"@@@|||")}) {
        system().initEvent(rt::String(notice));
        system().parseTextClickToDo(rt::Value(rt::make<rt::DynObject>(
            std::initializer_list<std::pair<rt::String, rt::Value>>{{u"body", rt::String(u"SYSTEM04") + rt::String(notice)},
                                                                   {u"sid", u"0"}})));
    }
    // The large game message reaches the marquee once by each of the two routes, and nothing else
    // in the list may add to it.
    EXPECT_EQ(marquee->texts.size(), 2u);
    // 1,048,576 brackets at four bytes each make 4,194,304 bytes, so the text is escaped in full
    // and not cut.
    EXPECT_EQ(marquee->texts[0].size(), std::size_t(4) << 20);
    // Of the many fields in the maintenance notice the first, 1, becomes the closing time, as in
    // the three-field row of the maintenance table.
    EXPECT_EQ(game::utils::ServerTimeManager::getInstance()->closeTime() + game::utils::ServerTimeManager::getInstance()->gap, 1);
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
