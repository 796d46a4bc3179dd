// The reply road: step order, clock correction, and the error reactions (type x action).
#include <gtest/gtest.h>

#include "game/module/story/QuickAttackPanel.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Connections.h"
#include "../module/WindowSkins.h"
#include "../module/story/QuickAttackSkins.h"
#include "assets/SymbolRegistry.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/QQCompassManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResponseManager.h"
#include "game/net/Service.h"
#include "game/common/ServiceList.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/utils/HashMap.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/OpenerRecorder.h"

using game::net::ResponseManager;
using game::vo::monitor::MonitorNetVO;
using testsupport::GameReply;

namespace {

// Feeds replies straight into the reply handling and collects what follows as strings in one list
// of calls, so a test can compare both the reactions and their order.
class ResponseManagerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        using game::mvc::control::MvcEventDispatcher;
        // The common update goes into the same list as the other calls, which lets
        // StepsRunInTheirOrder see that it comes before the result function.
        MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(u"CommonUpdateEvent", [this](rt::Event& e) {
                // A cast to a reference throws if the event is of another class, so a wrong event
                // cannot pass unnoticed.
                auto& me = dynamic_cast<game::mvc::control::MvcEvent&>(e);
                record("update:" + rt::toString(rt::getProperty(me.data, u"action")).toUtf8());
            });
    }
    // Hands a reply to the reply handling as the request layer would; returns the calls made.
    std::vector<std::string> handle(const std::string& json, bool ok = true, const char16_t* action = u"guilds/x") {
        // Calls from earlier replies are removed, so the returned list belongs to this reply
        // alone.
        clearCalls();
        auto monitor = rt::make<MonitorNetVO>();
        monitor->action = action;
        monitor->requestClintFixTime = rt::make<rt::Date>();
        // The monitor gets the raw text while onResponse gets the parsed object; both have to come
        // from the same json.
        monitor->responeString = rt::String::fromUtf8(json);
        auto data = rt::JSON::parse(std::string_view(json)).as<rt::DynObject>();
        // The ok flag is passed apart from the contents, so a test can hand over a reply with an
        // error in it as a successful one.
        ResponseManager::getInstance()->onResponse(
            ok, data,
            [this](bool success, const rt::Ref<rt::DynObject>& d, const rt::String& text) {
                // The suffix "|text" is added when the third argument is not null, which makes
                // visible which actions receive the raw reply.
                record(std::string("result:") + (success ? "true" : "false") + "|" +
                       rt::toString(d->get(u"action")).toUtf8() + (text.isNull() ? "" : "|text"));
            },
            monitor);
        lastMonitor = monitor;
        return calls();
    }
    // The calls after the common steps (from the monitor's record of the reply on).
    std::vector<std::string> reactions(const std::string& json) {
        // Error reactions are tested with a failed request, hence ok = false.
        auto all = handle(json, false);
        auto it = std::find(all.begin(), all.end(), "reply:guilds/x");
        // If the mark is not found, the whole list is returned, so the comparison fails and prints
        // what did happen.
        return it == all.end() ? all : std::vector<std::string>(it + 1, all.end());
    }
    static const rt::Ref<game::utils::ServerTimeManager>& clock() { return game::utils::ServerTimeManager::getInstance(); }
    // The record of the latest reply, kept so that a test can read the times filled in during the
    // handling.
    rt::Ref<MonitorNetVO> lastMonitor;
};

TEST_F(ResponseManagerTest, StepsRunInTheirOrder) {
    // The clock is corrected before the common update sees the reply.
    double gapAtUpdate = 0;
    // Reads the gap at the moment of the event. Reading it after handle() would not show whether
    // the clock was corrected before or after the update.
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->addEventListener(u"CommonUpdateEvent", [&](rt::Event&) { gapAtUpdate = clock()->getGap(); });
    auto c = handle(GameReply().in(10).out(20).time(1234).result(R"({"tips":["t"]})").text());
    std::vector<std::string> expected{"update:guilds/x",     "result:true|guilds/x",
                                      "reply:guilds/x",
                                      "feedback:t|guilds/x"};
    EXPECT_EQ(c, expected);
    // The manual clock stands still between the reply and this line, so the values can be compared
    // exactly.
    EXPECT_EQ(gapAtUpdate, rt::Date::now() - 1234 + clock()->zoneGap());
    EXPECT_EQ(lastMonitor->serverGetDateTime, 10);
    EXPECT_EQ(lastMonitor->serverResponeDateTime, 20);
    // The server clock minus "out", plus the gap: the device time minus "out".
    EXPECT_EQ(lastMonitor->clintRuningTime, rt::Date::now() - 20);
    // The server's "out" of 20 minus its "in" of 10.
    EXPECT_EQ(lastMonitor->serverRuningTime(), 10);
}

TEST_F(ResponseManagerTest, TheClockIsCorrectedOnlyWithoutTimezone) {
    EXPECT_EQ(clock()->getGap(), 0);
    // A reply with a time and no timezone sets the gap from the device's time, the server's time
    // and the zone gap.
    handle(GameReply().time(99).text());
    const double corrected = rt::Date::now() - 99 + clock()->zoneGap();
    EXPECT_EQ(clock()->getGap(), corrected);
    // A reply that carries a timezone must leave the gap alone, although its time of 5 would give
    // another value. The next one shows that the text "null" counts as a timezone too.
    handle(GameReply().time(5).timezone("8").text());
    EXPECT_EQ(clock()->getGap(), corrected);
    handle(GameReply().time(5).timezone("null").text());
    EXPECT_EQ(clock()->getGap(), corrected);
    EXPECT_EQ(clock()->serverZone(), 0) << "only the server clock's own reply brings the zone";
}

TEST_F(ResponseManagerTest, OutIsKeptFromTheLastReplyThatHadOne) {
    EXPECT_EQ(ResponseManager::getInstance()->out(), 0);
    handle(GameReply().out(77).text());
    // This reply has no "out", and the 77 must not fall back to 0.
    handle(GameReply().text());
    EXPECT_EQ(ResponseManager::getInstance()->out(), 77);
}

TEST_F(ResponseManagerTest, TheFightReportGetsTheReplyText) {
    auto c = handle("{}", true, u"battle/show");
    // This action's result function receives the raw reply as well; for guilds/x in
    // StepsRunInTheirOrder the text is null.
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:true|battle/show|text"});
}

TEST_F(ResponseManagerTest, ABothErrorAndResultReplyReachesTheErrorsAndShowsNoRewards) {
    // The request counts as successful and the reply holds both a reward tip and an error. Just
    // the error's message may appear, so "reward" must not be among the feedback.
    handle(GameReply().result(R"({"tips":["reward"]})").error("", "TIP", "m").text(), true);
    EXPECT_EQ(callsNamed("feedback"), std::vector<std::string>{"feedback:m|guilds/x"});
}

TEST_F(ResponseManagerTest, TheCompassBlockAndTheTradeReportsReachTheCompassOnTheQQPlatform) {
    using game::common::QQCompassManager;
    using game::vo::compass::QQCompassBasicVO;
    game::common::CommonNew::setIs_QQ(true);
    handle(R"({"compass":{"appid":"12","domain":3,"opopenid":"o","source":"s"}})");
    // The appid arrives as text and the domain as a number; both are read as numbers.
    EXPECT_EQ(QQCompassBasicVO::APP_ID(), 12u);
    EXPECT_EQ(QQCompassBasicVO::DOMAIN(), 3u);
    EXPECT_TRUE(QQCompassBasicVO::isYellow());
    EXPECT_EQ(QQCompassBasicVO::OP_OPEN_ID().toUtf8(), "o");
    EXPECT_EQ(QQCompassBasicVO::SOURCE().toUtf8(), "s");
    // The compass block alone sets no trade report. That comes with the exchange/trade reply
    // below.
    EXPECT_EQ(QQCompassManager::REPORT_EXCHANGE().toUtf8(), "");
    handle("{}", true, u"exchange/trade");
    EXPECT_NE(QQCompassManager::REPORT_EXCHANGE().toUtf8().find("actionid=10100"), std::string::npos);
    // Off the platform no trade is reported; the block is still taken.
    game::common::CommonNew::setIs_QQ(false);
    // The report is a static value that the first half of the test has filled, so it is emptied to
    // show that nothing is written off the platform.
    QQCompassManager::REPORT_EXCHANGE() = u"";
    handle(R"({"compass":{"appid":"13","domain":4}})", true, u"exchange/trade");
    EXPECT_EQ(QQCompassManager::REPORT_EXCHANGE().toUtf8(), "");
    EXPECT_EQ(QQCompassBasicVO::APP_ID(), 13u);
}

TEST_F(ResponseManagerTest, ErrorReactionsByTypeAndAction) {
    language["200143"] = "cargo changed";
    language["200144"] = "fine";
    // One error and the reactions it must cause. An empty type or action means that the field is
    // left out of the reply.
    struct Case {
        const char* type;
        const char* action;
        bool qq;
        bool app;
        std::vector<std::string> expected;
    };
    const std::string tip = "feedback:msg|guilds/x";
    // The parts are the text, the button, a flag and the style. EXIT differs from the other alerts
    // in the flag, which is true there.
    const std::string alert = "alert.show:msg|OK|false|alert3";
    // The first rows have no type and show what each action does. In the rows with a type, the
    // cargo error replaces the tip by its own alert, and some types suppress the reaction
    // altogether. The three types that close a world game do so first and then still follow the
    // action, so TIP adds the message and IGNORE adds nothing.
    const std::vector<Case> cases = {
        {"", "TIP", false, false, {tip}},
        {"", "EXIT", false, false, {"alert.show:msg|OK|true|alert3"}},
        {"", "IGNORE", false, false, {}},
        {"", "SUPPLY", false, false, {tip, "dock supply panel asked"}},
        {"", "GOLD", false, false, {alert}},
        {"", "GOLD", true, false, {}},  // the QQ purchase (QQManagerTest)
        {"", "COIN", false, false, {tip, "coin dialog asked"}},
        {"", "REPUTATION", false, false, {tip}},
        {"", "MILITARY", false, false, {tip}},
        {"", "SAILOR", false, false, {tip, "showInn:sailorsTab"}},
        {"", "SOMETHING", false, false, {alert}},
        {"", "", false, false, {alert}},
        {"ERROR_ACTION_CARGO_SPACES_CHANGE", "TIP", false, false,
         {"alert.show:<font color='#ff1e00'>cargo changed</font>|fine|false|alert3"}},
        {"ERROR_USER_NOT_EXISTS", "TIP", false, false, {}},
        {"ERROR_ACQUIRE_EXCEED", "TIP", false, false, {}},
        {"ERROR_ACQUIRE_EXCEED", "EXIT", false, false, {}},
        {"ERROR_QQ_LOGOUT", "TIP", false, false, {}},  // the page's re-login (JSManagerTest)
        {"ERROR_POPULAR_FINISH", "TIP", false, false, {"closed:GAME_CATEGORY_POPULAR", tip}},
        {"ERROR_BOSS_DISAPPEARED", "IGNORE", false, false, {"closed:GAME_CATEGORY_BOSS"}},
        {"ERROR_CORPS_FINISH", "TIP", false, false, {"closed:GAME_CATEGORY_CORPS", tip}},
        // These two open the VIP panel (VipPanelTest); without its skins here it is not made.
        {"ERROR_ACTION_NEED_VIP_LEVEL_NOT_REQUIRED", "TIP", false, false, {tip}},
        {"ERROR_NOT_ENOUGH_GOLDS", "TIP", false, false, {tip}},
        {"ERROR_NOT_ENOUGH_GOLDS", "TIP", true, false, {tip}},
        {"ERROR_SOMETHING_ELSE", "TIP", false, false, {tip}},
    };
    // The world games an error can close; a closed one is left out of the list.
    const char16_t* categories[] = {game::utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL,
                                    game::utils::WorldGameActivityManager::GAME_CATEGORY_BOSS,
                                    game::utils::WorldGameActivityManager::GAME_CATEGORY_CORPS};
    for (const Case& c : cases) {
        // A new map for each case, because a closed game is taken out and would be absent from the
        // next case.
        auto games = rt::make<game::utils::HashMap>();
        for (std::uint32_t i = 0; i < 3; ++i) {
            auto game = rt::make<game::vo::main::WorldGameVO>();
            // The game's id is the key under which it is looked up after the reply, so the ids 1
            // to 3 match the order of the categories.
            game->game_id = i + 1;
            game->category = categories[i];
            games->add(rt::Value(game));
        }
        game::model::MainModelLocator::getInstance()->main->worldGameHashMap(games);
        // Both flags are global, so every case sets them, also when they are false; otherwise the
        // value of the case before would stay.
        game::common::CommonNew::setIs_QQ(c.qq);
        game::common::AppConfig::isApp() = c.app;
        auto e = rt::make<rt::DynObject>();
        // The first character is 0 for an empty string, and the field is then not set at all.
        if (*c.type) e->set(u"type", rt::String::fromUtf8(c.type));
        if (*c.action) e->set(u"action", rt::String::fromUtf8(c.action));
        e->set(u"message", u"msg");
        e->set(u"url_param", u"up");
        e->set(u"payid", 17);
        auto obj = rt::make<rt::DynObject>();
        obj->set(u"error", rt::Value(e));
        advance(600);  // the feedback queue's pace: the last case's tip is over
        // Marks the ends of the log and of the opener list, which both go on growing over the
        // cases, so that only this case's entries are looked at.
        const std::size_t logsBefore = logLines().size();
        const std::size_t openersBefore = testsupport::openerCalls().size();
        // From here on the list is put together from several sources: the recorded calls, then the
        // openers, then the dialogs found in the log, with closed games inserted at the front. Its
        // order is thus partly that of this code and not the order in time.
        auto got = reactions(rt::JSON::stringifyUtf8(rt::Value(obj)));
        // The inn is opened directly through its opener.
        const auto openers = testsupport::openerCalls();
        for (std::size_t i = openersBefore; i < openers.size(); ++i) got.push_back(openers[i]);
        // The coin dialog is opened directly (without the window skins here it is asked for
        // and logged as not made).
        const auto logs = logLines();
        for (std::size_t i = logsBefore; i < logs.size(); ++i)
            if (logs[i].find("SupplementCoinsPanel") != std::string::npos && logs[i].find("cannot be made") != std::string::npos)
                got.push_back("coin dialog asked");
        // The dock supply panel is opened directly (without the panel skins here it is asked
        // for and logged as not made).
        for (std::size_t i = logsBefore; i < logs.size(); ++i)
            if (logs[i].find("DockSupplyPanel") != std::string::npos && logs[i].find("cannot be made") != std::string::npos)
                got.push_back("dock supply panel asked");
        // A key that is no longer in the map means that the error closed that game.
        for (std::uint32_t i = 0; i < 3; ++i)
            if (games->getValueByKey(rt::Value(i + 1)).isNull())
                got.insert(got.begin(), "closed:" + rt::String(categories[i]).toUtf8());
        EXPECT_EQ(got, c.expected) << c.type << " x " << c.action << (c.qq ? " qq" : "");
    }
}

TEST_F(ResponseManagerTest, TheResultFunctionRunsBeforeTheErrorAlert) {
    // With neither type nor action the error ends in the generic alert, which is what the order is
    // checked against.
    auto c = handle(GameReply().error("", "", "bad").text(), false);
    auto result = std::find(c.begin(), c.end(), "result:false|guilds/x");
    auto alert = std::find(c.begin(), c.end(), "alert.show:bad|OK|false|alert3");
    // Both entries must exist before they are compared, because an end iterator would make the
    // order below meaningless.
    ASSERT_NE(result, c.end());
    ASSERT_NE(alert, c.end());
    EXPECT_LT(result, alert);
}

// A server error with an action of no reaction of its own: the periodic checks sent silently
// show no alert; any other action alerts, silent or not.
TEST_F(ResponseManagerTest, TheSilentPeriodicChecksShowNoAlertForAServerError) {
    using game::common::ServiceList;
    // One request and how many alerts its error may cause. The record is held by reference, so it
    // has to be one of the list's own long-lived entries.
    struct Row {
        const ServiceList::Record& record;
        bool isAlertError;
        std::size_t alerts;
    };
    // The two rows for GET_CD_LIST differ only in isAlertError, so the same action is silent in
    // one and alerts in the other. LOGIN_GET_LOGIN_INFO alerts even when sent with false.
    const Row rows[] = {
        {ServiceList::LOGIN_TIME, false, 0},
        {ServiceList::GET_CD_LIST, false, 0},
        {ServiceList::GET_CD_LIST, true, 1},           // the cool-down command's own request
        {ServiceList::LOGIN_GET_LOGIN_INFO, false, 1},  // silent on network failures only
    };
    for (const Row& row : rows) {
        const std::string action = row.record.actionText().toUtf8();
        SCOPED_TRACE(action + (row.isAlertError ? " alerting" : " silent"));
        clearCalls();
        // BUSY is an action without a reaction of its own, so without the exception for the
        // periodic checks it would end in the generic alert.
        replyTo(action, GameReply().error("", "BUSY", "try later"));
        // Goes through the service and not through handle(), since isAlertError is an option of
        // the request.
        game::net::Service::request(row.record, rt::Value(rt::make<rt::DynObject>()), nullptr,
                                    {.isAlertError = row.isAlertError});
        ASSERT_TRUE(waitForCalls("reply"));
        // An alert could still follow the reply, so the loop runs on before the absence of one is
        // taken as the result.
        settle();
        EXPECT_EQ(callsNamed("alert.show").size(), row.alerts);
    }
}

TEST_F(ResponseManagerTest, DebugModeAddsTheDebugText) {
    game::common::CommonNew::debug() = true;
    // The debug text is put on a line of its own below the message. Without debug mode the alert
    // shows the message alone.
    EXPECT_EQ(reactions(GameReply().error("", "X", "m", "trace").text()), std::vector<std::string>{"alert.show:m\ntrace|OK|false|alert3"});
}

TEST_F(ResponseManagerTest, ExitLeavesTheGameOnlyOnOk) {
    game::common::AppConfig::isApp() = true;
    int logouts = 0;
    game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(u"AppLoginOut",
                                                                                      [&](rt::Event&) { ++logouts; });
    reactions(GameReply().error("", "EXIT", "bye").text());
    // Cancel is pressed first, so a logout caused by the alert itself or by any answer to it would
    // show up in the count before OK.
    pressAlertButton("Cancel");
    EXPECT_EQ(logouts, 0);
    pressAlertButton("OK");
    EXPECT_EQ(logouts, 1) << "the role panel's quit";
}

TEST_F(ResponseManagerTest, GoldInTheAppTurnsTheLinkIntoAnInClientLink) {
    game::common::AppConfig::isApp() = true;
    struct Case {
        const char* message;
        const char* shown;
    };
    // In the first case the address becomes event:# while the target and the text around the link
    // stay. In the last one target stands before href, and the message passes through unchanged.
    const Case cases[] = {
        {"Need gold <a href='http://pay' target='_blank'>pay</a>!", "Need gold <a href='event:#' target='_blank'>pay</a>!"},
        // Without a link, or with the attributes the other way round, the text stays.
        {"Need gold", "Need gold"},
        {"<a target='_blank' href='http://pay'>pay</a>", "<a target='_blank' href='http://pay'>pay</a>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reactions(GameReply().error("", "GOLD", c.message).text()),
                  std::vector<std::string>{std::string("alert.show:") + c.shown + "|OK|false|alert3"});
    }
}

TEST_F(ResponseManagerTest, AnErrorThatIsNotAnObjectGivesTheGenericAlert) {
    // An error that is plain text becomes the message itself. A number gives an alert with an
    // empty message.
    EXPECT_EQ(reactions(R"({"error":"plain words"})"), std::vector<std::string>{"alert.show:plain words|OK|false|alert3"});
    EXPECT_EQ(reactions(R"({"error":5})"), std::vector<std::string>{"alert.show:|OK|false|alert3"});
}

TEST_F(ResponseManagerTest, EveryReplyRefreshesTheHudItFinds) {
    using game::module::gameUI::worldActivity::activity::ActivityList;
    // The activity icons are made on the QQ platform with a QQ state (so they show the refresh).
    game::common::CommonNew::setIs_QQ(true);
    game::model::MainModelLocator::getInstance()->qq = rt::make<game::vo::main::QQVO>();
    game::model::MainModelLocator::getInstance()->main->role(rt::make<game::vo::main::RoleVO>());
    // Which parts of the HUD exist and which calls the reply must make on it.
    struct Case {
        const char* name;
        bool hud, activityList, rolePanel;
        std::vector<std::string> hudCalls;
    };
    // Both getters are asked whenever there is a HUD, in this order. The gift button is refreshed
    // only when the role panel exists, so the third row stops after the getters.
    const Case cases[] = {
        {"no HUD: nothing", false, false, false, {}},
        {"a HUD before its parts: asked, nothing refreshed", true, false, false, {"getActivityList", "getRoleInfo"}},
        {"activity column only: its icons", true, true, false, {"getActivityList", "getRoleInfo"}},
        {"role panel: the gift button too", true, true, true, {"getActivityList", "getRoleInfo", "showGiftBtn"}},
    };
    for (const Case& c : cases) {
        // Without a HUD this is null, and the reply has to be handled all the same.
        auto hud = c.hud ? rt::make<testsupport::FakeGameUI>() : nullptr;
        auto list = c.activityList ? rt::make<ActivityList>() : nullptr;
        if (hud) {
            hud->activityList = list;
            if (c.rolePanel) hud->makeParts();
        }
        ui->gameUI = hud;
        auto got = handle(GameReply().result().text());
        // The monitor's record must be the last call, which shows that refreshing the HUD did not
        // break off the handling.
        EXPECT_EQ(got.back(), "reply:guilds/x") << c.name << ": the reply is handled";
        if (hud) {
            EXPECT_EQ(hud->calls, c.hudCalls) << c.name;
        }
        if (list) {
            // The gift icon exists only if the list was refreshed, since a newly made list is
            // handed over without a call to it.
            EXPECT_TRUE(list->qqNewGift()) << c.name << ": the icons were made";
        }
    }
    // The last row left its HUD in place, so it is taken out again before the test ends.
    ui->gameUI = nullptr;
}

// A supply or sailor shortage closes the story's open quick-attack panel directly.
TEST_F(ResponseManagerTest, AShortageClosesTheOpenQuickAttackPanel) {
    // The panel must really be made here, so the symbols and skins are installed first, unlike in
    // ErrorReactionsByTypeAndAction, where it is enough that a panel was asked for.
    assets::SymbolRegistry::install();
    auto config = rt::make<testsupport::FixtureConfig>();
    game::common::CommonNew::config() = config;
    testsupport::defineWindowSkins(*config);
    testsupport::defineQuickAttackSkins();
    using game::module::story::QuickAttackPanel;
    // TIP is the counter-check: it shows a message but must leave the panel open.
    for (const char* action : {"SUPPLY", "SAILOR", "TIP"}) {
        QuickAttackPanel::showPanel(rt::make<game::vo::story::TargetVO>());
        // Gives the panel time to open before it is looked up.
        advance(1000);
        const auto panel = QuickAttackPanel::existing();
        ASSERT_TRUE(panel);
        std::size_t closes = 0;
        rt::Connections listeners;
        // The panel's RESET event serves as the sign of closing, and the counter also shows if it
        // comes twice.
        listeners.add(*panel, game::module::SinglePanel1::RESET, [&closes](rt::Event&) { ++closes; });
        auto e = rt::make<rt::DynObject>();
        e->set(u"action", rt::String::fromUtf8(action));
        e->set(u"message", u"msg");
        auto obj = rt::make<rt::DynObject>();
        obj->set(u"error", rt::Value(e));
        reactions(rt::JSON::stringifyUtf8(rt::Value(obj)));
        // Closing takes time as well, so the count is read only after the clock has moved on.
        advance(1000);
        EXPECT_EQ(closes, std::string(action) == "TIP" ? 0u : 1u) << action;
        // The listener writes to a variable of this round and has to go before it. It also goes
        // before the closePanel below, which is clean-up and must not be counted.
        listeners.clear();
        // After TIP the panel is still open, and the next round needs a new one.
        panel->closePanel();
        advance(1000);
    }
}

}  // namespace
