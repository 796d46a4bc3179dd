// The analytics reports: the path of every report, the guards, the two lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Log.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "support/Analytics.h"
#include "support/FeedbackLog.h"
#include "support/ManualClockFixture.h"

using game::common::Common;
using game::common::CommonNew;
using game::utils::GoogleManager;
using game::vo::monitor::MonitorNetVO;

namespace {

class GoogleManagerTest : public ManualClockFixture {
protected:
    // The manual clock is set up first, since reports carry the server time. The service address
    // gives the first path segment, and the uid is needed before a report is accepted.
    void SetUp() override {
        ManualClockFixture::SetUp();
        CommonNew::service() = u"http://game.example/s1/";
        Common::uid() = u"u7";
        testsupport::startAnalytics();
    }
    static const rt::Ref<GoogleManager>& gm() { return GoogleManager::getInstance(); }
    // The whole list since the start, not only the new views; tests compare sizes or look at the
    // last entry.
    static std::vector<std::string> sent() { return testsupport::pageviews(); }
    static void role(std::uint32_t level) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->level = level;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // A finished request with a chosen client round trip. The server's own share is fixed at 80 -
    // 50 = 30, which is the second number in the time-out path.
    static rt::Ref<MonitorNetVO> net(const char16_t* action, double roundTrip, const char16_t* reply = u"") {
        auto m = rt::make<MonitorNetVO>();
        m->action = action;
        m->requestClintDataTime = 1000;
        m->responeClintDateTime = 1000 + roundTrip;
        m->serverGetDateTime = 50;
        m->serverResponeDateTime = 80;
        m->respone = reply;
        return m;
    }
};

TEST_F(GoogleManagerTest, EveryReportsPath) {
    // Read once for all cases: the clock moves only by hand, so every report in the table carries
    // this same time text.
    const std::string T = gm()->serverTimeString().toUtf8();
    struct Case {
        const char* name;
        std::function<void()> report;
        std::string path;  // "" nothing sent
    };
    // The guards are tried on both sides: a round trip must exceed 2000 to be reported, while a
    // clock gap is reported from 500 on. A JSON error sends the reply's length, 6 + 6 + 7 = 19
    // here, and a caught error sends its text as Base64, "boom?" becoming "Ym9vbT8=". Most paths
    // end in uid, time and level, but the load error has no uid and the two item reports have no
    // time.
    const std::vector<Case> cases = {
        {"net error", [] { gm()->sendNetError(u"guilds/get_info", u"ioError"); },
         "/game.example/net_error/guilds/get_info_ioError/u7/" + T + "/12"},
        {"time-out 2001", [] { gm()->sendTimeOut(net(u"role/get", 2001)); }, "/game.example/timeout/role/get/2001/30/u7/" + T + "/12"},
        {"time-out 2000", [] { gm()->sendTimeOut(net(u"role/get", 2000)); }, ""},
        {"json error: the length, not the body", [] { gm()->sendJsonError(net(u"role/get", 5, u"<html>secret</html>")); },
         "/game.example/jsonError/role/get/19/u7/" + T + "/12"},
        {"load error: no uid", [] { gm()->sendLoadResError(u"churchView"); }, "/game.example/loadResError/churchView/" + T + "/12"},
        {"chat connection", [] { gm()->chatConnectNetError(); }, "/game.example/chatConnectError/u7/" + T + "/12"},
        {"clock check 499", [] { gm()->addCheckTimeData(499, 1); }, ""},
        {"clock check 500", [] { gm()->addCheckTimeData(500, 1); }, "/game.example/ping/500/u7/" + T + "/12"},
        {"caught error: Base64", [] { gm()->sendErrorFunction(GoogleManager::FIGHT, u"BattleMovieDo", u"boom?"); },
         "/game.example/fight/BattleMovieDo/Ym9vbT8=/u7/" + T + "/12"},
        {"newbie step", [] { gm()->sendNewBieStep(GoogleManager::NEWBIE_START_TALK); },
         "/game.example/newbie/030_StartTalk/u7/" + T + "/12"},
        {"item shown", [] { gm()->displayItemToChat(GoogleManager::DISPLAY_SHIP_TO_CHAT, u"55"); },
         "/game.example/displayShipToChat/55/u7/12"},
        {"item viewed", [] { gm()->viewDisplayItemInChat(GoogleManager::VIEW_DISPLAY_STUFF_IN_CHAT, u"9"); },
         "/game.example/viewDisplayStuffInChat/9/u7/12"},
        {"empty id", [] { gm()->viewDisplayItemInChat(GoogleManager::VIEW_DISPLAY_STUFF_IN_CHAT, u""); }, ""},
        {"empty type", [] { gm()->displayItemToChat(u"", u"3"); }, ""},
        {"sail by big map", [] { gm()->navigateSailByType(u"2"); }, "/game.example/navigateSailByBigMap/u7/" + T + "/12"},
        {"sail by nothing", [] { gm()->navigateSailByType(u""); }, ""},
        {"sail by another way", [] { gm()->navigateSailByType(u"4"); }, ""},
    };
    // Must come before the loop, because the level is read when a report is made; it is the
    // closing "/12" of the paths.
    role(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the count before and after shows that a guarded report sends nothing and the
        // others exactly one view.
        const std::size_t before = sent().size();
        c.report();
        const auto all = sent();
        if (c.path.empty()) {
            EXPECT_EQ(all.size(), before);
        } else {
            ASSERT_EQ(all.size(), before + 1);
            EXPECT_EQ(all.back(), c.path);
        }
    }
}

TEST_F(GoogleManagerTest, GuardsAndTheLevelBeforeARole) {
    std::vector<std::string> log;
    game::utils::Log::setTraceSink([&](const rt::String& line) { log.push_back(line.toUtf8()); });
    // Sent before any role exists, which must not fail: the level segment becomes -1. The same
    // report also writes one trace line.
    gm()->chatConnectNetError();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].substr(sent()[0].size() - 3), "/-1") << "no role: level -1";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("googlemanager"), std::string::npos) << log[0];

    Common::uid() = u"";
    gm()->sendLoadResError(u"x");
    gm()->sendNetError(u"a", u"b");
    EXPECT_EQ(sent().size(), 1u) << "a signed-in user is required, also without the uid segment";
}

TEST_F(GoogleManagerTest, OffSendsNothingButTheListsFill) {
    // Sets the run up again without startAnalytics, so that start() below is the only attempt to
    // make a tracker.
    rt::Singletons::reset();
    ManualClockFixture::SetUp();
    Common::uid() = u"u7";
    // Switched off before start(), which then makes no tracker although an id is set.
    CommonNew::isGoogle() = false;
    gm()->GOOGLE_ID = u"UA-test";
    gm()->start(rt::make<rt::Sprite>());
    EXPECT_FALSE(gm()->tracker());
    // 900 is above the sending limit of 500, so only the missing tracker holds it back. The entry
    // is still kept in the list, as is the caught error, because the lists can be printed without
    // analytics.
    gm()->addCheckTimeData(900, 1);
    gm()->sendErrorFunction(u"chat", u"writeUTFBytes", u"e");
    EXPECT_EQ(gm()->checkTimeArray().size(), 1u);
    EXPECT_EQ(gm()->functionArray().size(), 1u);
}

TEST_F(GoogleManagerTest, DebugModeEchoesTheDevelopersReports) {
    // Held by pointer so that the log can be made anew after the reset further down; "echoes" is
    // then pointed at the new one.
    auto feedback = std::make_unique<testsupport::FeedbackLog>();
    const std::vector<std::string>* echoes = &feedback->lines;
    role(3);
    gm()->sendNewBieStep(GoogleManager::NEWBIE_START_TALK);
    gm()->navigateSailByType(u"1");
    EXPECT_TRUE(echoes->empty()) << "not outside debug mode";

    CommonNew::debug() = true;
    // Taken before the clock is advanced, since both echoes carry the time of the report and not
    // the time at which they are shown.
    const std::string T = gm()->serverTimeString().toUtf8();
    gm()->sendNewBieStep(GoogleManager::NEWBIE_START_TALK);
    // Sent between the two echoed reports to show that debug mode repeats only some kinds: the
    // newbie step and the sail type, not a net error.
    gm()->sendNetError(u"a", u"ioError");  // not echoed
    gm()->navigateSailByType(u"3");
    advance(600);  // the second echo starts one pace after the first
    EXPECT_EQ(*echoes, (std::vector<std::string>{"feedback:1@@/game.example/newbie/030_StartTalk/u7/" + T + "/3|",
                                                 "feedback:1@@/game.example/navigateSailBySuperLink/u7/" + T + "/3|"}));

    // A tracker that cannot be made says so, and reporting stays off.
    rt::Singletons::reset();
    ManualClockFixture::SetUp();
    // The log is attached again after the reset, so it starts empty and its only line is the
    // tracker's error.
    feedback = std::make_unique<testsupport::FeedbackLog>();
    echoes = &feedback->lines;
    CommonNew::debug() = true;
    CommonNew::isGoogle() = true;
    gm()->GOOGLE_ID = u"";
    // Analytics is switched on this time, so start() tries to make a tracker. The failure must not
    // throw: it leaves tracker() null and echoes one error line.
    gm()->start(rt::make<rt::Sprite>());
    EXPECT_FALSE(gm()->tracker());
    EXPECT_EQ(*echoes, std::vector<std::string>{"feedback:3@@Google Error|"});
}

TEST_F(GoogleManagerTest, TheListsKeepTwentyAndPrint) {
    // Adds gaps 1 to 21, all under the sending limit, so this touches the list alone. The list
    // holds 20, so gap 1 has gone and 2 is at the front.
    for (int i = 1; i <= 21; ++i) gm()->addCheckTimeData(i, 0);
    ASSERT_EQ(gm()->checkTimeArray().size(), 20u);
    EXPECT_EQ(gm()->checkTimeArray().front().gap, 2) << "the oldest dropped";
    const std::string text = gm()->getCheckTimeString().toUtf8();
    EXPECT_EQ(text.rfind("客户端与服务器的通讯时间\n", 0), 0u);
    // The newest entry must be printed as well, so dropping from the front did not cost the last
    // one.
    EXPECT_NE(text.find("__| ping：21\n"), std::string::npos);

    // The printed list shows the error text as it was given, unlike the reported path, which
    // carries it as Base64. One entry is module, method, error and a closing rule.
    gm()->sendErrorFunction(u"chat", u"HideChatSet", u"bad");
    EXPECT_EQ(gm()->getFunctionString().toUtf8(),
              "异常行为捕获\n============================模块:chat\n方法:HideChatSet\n错误:\nbad\n"
              "-------------------------------------------------\n\n");
}

TEST_F(GoogleManagerTest, TheSkipCarriesTheWatchedTime) {
    // A skip with no movie start before it must still be reported. The time segment is then the
    // plain server time, as if the start had been at 0.
    gm()->sendNewBieStep(GoogleManager::NEWBIE_SKIP_MOVIE);
    const std::string noStart = sent().back();
    EXPECT_NE(noStart.find("/070_SkipMovie/" + rt::numberToString(game::utils::ServerTimeManager::getInstance()->serverTime()).toUtf8() + "/"),
              std::string::npos)
        << "without a start the segment is the server time: " << noStart;

    // Notes the time from which the skip is measured. Both ends use the manual clock, so the 4000
    // milliseconds advanced next appear exactly in the path.
    gm()->sendNewBieStep(GoogleManager::NEWBIE_START_MOVIE);
    advance(4000);
    gm()->sendNewBieStep(GoogleManager::NEWBIE_SKIP_MOVIE);
    EXPECT_NE(sent().back().find("/070_SkipMovie/4000/u7/"), std::string::npos) << sent().back();
}

}  // namespace
