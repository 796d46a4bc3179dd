// The 91 bridge over the scripted 91 SDK: the status table, payments and their two refreshes,
// the forced upgrade, order ids, the pause page, and the other platform.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "app/AneManager91.h"
#include "game/common/AppConfig.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/NativeApplication.h"
#include "rt/Stage.h"
#include "rt/ThrottleEvent.h"
#include "support/SingletonChecks.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::AneManager91;
using game::common::AppConfig;
using testsupport::sdk::Nd91StandIn;

// Drives the bridge through AppMain requests, reports posted by the scripted SDK and throttle
// events sent to the stage, then checks the calls recorded and the effects counted. Reports act
// only after advance, whose unit is the millisecond, which lets the tests pin down delays such as
// the second refresh and the forced quit. Most tests go through started(); those about the start
// itself, the order ids and the unavailable platforms do not. One test replaces the clock to make
// part of the order id predictable.
static_assert(ClosedSingleton<AneManager91>);

class AneManager91Test : public testsupport::sdk::BridgeFixture {
protected:
    // Started: init91SDK answered with 0.
    void started(Nd91StandIn& sdk) {
        AneManager91::getInstance()->initSDK();
        sdk.post(u"NdInitFunction", u"0");
        advance(1);
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(sdkInits, 1);
    }
    // These events reach the bridge through the stage and not through an SDK report, so the tests
    // check their effect without an advance.
    void throttle(const char16_t* state) {
        rt::Stage::getInstance()->dispatchEvent(
            rt::make<rt::ThrottleEvent>(rt::ThrottleEvent::THROTTLE, false, false, state, 0));
    }
};

TEST_F(AneManager91Test, EveryStatusCodeAndLevel) {
    Nd91StandIn sdk;
    AneManager91::getInstance()->initSDK();
    // Names are listed in call order, so this also fixes that both settings are made before the
    // SDK is initialised.
    EXPECT_EQ(sdk.names(), (std::vector<std::string>{"ndSetScreenOrientation", "ndSetRestartWhenSwitchAccount", "init91SDK"}));
    EXPECT_EQ(sdk.callsOf("init91SDK"), (std::vector<std::string>{"177777,1" + std::string(47, 'b') + ",0"}));
    // The three numbers are the effects of that one report, not running totals. Some rows fix how
    // a level is read: 0x0 is a failed payment although it denotes zero, and the serial 0042 is
    // logged as 42.
    struct Case {
        const char16_t* code;
        const char16_t* level;
        const char* log;  // the effect's log line
        int logins, refreshes, inits;
    } cases[] = {
        {u"NdLoginFunction", u"0", "登录成功", 1, 0, 0},
        {u"NdLoginFunction", u"-12", "取消登录", 0, 0, 0},
        {u"NdLoginFunction", u"7", "登录错误：7", 0, 0, 0},
        {u"NdLoginFunction", u"abc", "登录错误：abc", 0, 0, 0},  // not a number: a failure
        {u"NdLoginFunction", u"", "登录错误：", 0, 0, 0},
        {u"NdUniPayFunction", u"0", "购买成功", 0, 1, 0},
        {u"NdUniPayFunction", u"-18004", "取消购买", 0, 0, 0},
        {u"NdUniPayFunction", u"0x0", "购买失败：0x0", 0, 0, 0},
        {u"NdUniPayAsynFunction", u"0", "购买成功", 0, 0, 0},
        {u"NdUniPayAsynFunction", u"-18004", "取消购买", 0, 0, 0},
        {u"NdUniPayAsynFunction", u"-6004", "直购支付，短信已经发送", 0, 0, 0},
        {u"NdUniPayAsynFunction", u"-4004", "订单已提交", 0, 0, 0},
        {u"NdUniPayAsynFunction", u"3", "购买失败：3", 0, 0, 0},
        {u"NdSearchPayResultInfoFunction",
         u"<r><responseCode>0</responseCode><orderSerial>0042</orderSerial><goodsId>g1</goodsId>"
         u"<goodsName>Gold</goodsName><goodsCount>2</goodsCount><payDescription>12|en</payDescription></r>",
         "orderSerial:42", 0, 0, 0},
        {u"NdSearchPayResultInfoFunction", u"<r><responseCode>5</responseCode></r>", "订单查询失败", 0, 0, 0},
        {u"NdSearchPayResultInfoFunction", u"<not xml", "订单查询失败", 0, 0, 0},
        {u"NdSetOnPlatformBackgroundFunction", u"x", "退出91SDK界面", 0, 0, 0},
        {u"NdInitFunction", u"0", "正常初始化", 0, 0, 1},
        {u"NdInitFunction", u"-12", "关闭应用", 0, 0, 0},
        {u"NdInitFunction", u"9", "初始化错误：9", 0, 0, 0},
        {u"NdInitFunction", u"zero", "初始化错误：zero", 0, 0, 0},
        {u"NdPauseFunction", u"", "关闭暂停页", 0, 0, 0},
        {u"NdSetOnSwitchAccountListenerFunction", u"", "切换账号", 0, 0, 0},
        {u"SomethingElse", u"L", "SomethingElse\\nL", 0, 0, 0},  // one line: the break escaped
    };
    // Every row runs against the same bridge and SDK, so logs and counters are reset before each
    // report.
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.code).toUtf8() + " " + rt::String(c.level).toUtf8());
        logs.clear();
        refreshes.clear();
        logins = sdkInits = 0;
        sdk.post(c.code, c.level);
        // Each round moves the clock by only 1 ms. The second refresh of a successful synchronous
        // payment is due 3000 ms later, so it does not fall into a later row's count.
        advance(1);
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(logins, c.logins);
        EXPECT_EQ(static_cast<int>(refreshes.size()), c.refreshes);
        EXPECT_EQ(sdkInits, c.inits);
    }
    logs.clear();
    sdk.post(u"NdLoginFunction", u"0");
    advance(1);
    // The next check finds the session id in AppConfig, so its absence from the log does not come
    // from a login that brought none.
    EXPECT_FALSE(logged("SID-91"));  // the session id is never logged
    EXPECT_EQ(AppConfig::app91Sid(), u"SID-91");
    EXPECT_EQ(AppConfig::app91Uin(), u"UIN-91");
    // The doubled backslash stands for a backslash and an n in the log: line breaks are escaped,
    // and the entry stays on one line.
    EXPECT_TRUE(logged("isLogined:true\\nloginUin:UIN-91\\nnickName:Quill"));
}

TEST_F(AneManager91Test, ASynchronousPaymentRefreshesTwice3000MsApartAndTheAsynchronousOneNever) {
    Nd91StandIn sdk;
    started(sdk);
    auto d = rt::make<rt::DynObject>();
    d->set(u"needPayCoins", 30);
    d->set(u"payDescription", u"12|en");
    post(u"AppMain", u"91Pay", rt::Value(d));
    // This has to be fatal, since the next line reads the first element.
    ASSERT_EQ(sdk.callsOf("ndUniPayForCoin").size(), 1u);
    const std::string pay = sdk.callsOf("ndUniPayForCoin")[0];
    // The first 36 characters are the order id, which differs from run to run, so only the rest is
    // compared.
    EXPECT_EQ(pay.substr(36), ",30,12|en");
    const double t0 = now();
    // Both payments report success, and the asynchronous one comes first. Exactly two refreshes in
    // total therefore show that it adds none.
    sdk.post(u"NdUniPayAsynFunction", u"0");
    sdk.post(u"NdUniPayFunction", u"0");
    // The wait runs 2000 ms past the second refresh, so a third one would be seen.
    advance(5000);
    ASSERT_EQ(refreshes.size(), 2u);
    EXPECT_EQ(refreshes[1] - refreshes[0], 3000);
    EXPECT_LE(refreshes[0] - t0, 1);
}

TEST_F(AneManager91Test, AForcedUpgradeQuitsAfterASecondWithoutStarting) {
    Nd91StandIn sdk;
    // started() cannot be used here, because it reports a successful start and expects sdkInits to
    // be 1.
    AneManager91::getInstance()->initSDK();
    sdk.post(u"NdInitFunction", u"1");
    advance(1);
    EXPECT_TRUE(logged("强制升级，游戏退出"));
    // 1 + 998 is 999 ms after the report, still too early to quit; the 2 ms further down make it
    // 1001. The quit is thereby held to one second, give or take a millisecond.
    advance(998);
    EXPECT_FALSE(rt::NativeApplication::getInstance()->exitRequested());
    advance(2);
    EXPECT_TRUE(rt::NativeApplication::getInstance()->exitRequested());
    EXPECT_EQ(rt::NativeApplication::getInstance()->exitCode(), 0);
    EXPECT_EQ(sdkInits, 0);
}

double fixedNow() { return 1718000000123.0; }

TEST_F(AneManager91Test, OrderIdsHaveTheirFormTheTimePartAndUniformDigits) {
    rt::Date::setNowSource(&fixedNow);
    char time[32];
    // The fixed time is 19000c79c7b in hex, and its last eight digits, 00c79c7b, are the part each
    // id must contain.
    std::snprintf(time, sizeof time, "%llx", static_cast<unsigned long long>(fixedNow()));
    const std::string timePart = std::string(time).substr(std::string(time).size() - 8);
    std::array<int, 16> counts{};
    const int draws = 10000;
    const auto& bridge = AneManager91::getInstance();
    for (int i = 0; i < draws; ++i) {
        const std::string id = bridge->createGUID().toUtf8();
        ASSERT_EQ(id.size(), 36u) << id;
        // The dashes make groups of 8, 4, 4, 4 and 12 characters. The time part fills the first
        // eight places of the last group.
        for (int p : {8, 13, 18, 23}) ASSERT_EQ(id[p], '-') << id;
        ASSERT_EQ(id.substr(24, 8), timePart) << id;
        for (int p = 0; p < 36; ++p) {
            // Dashes and the time part are left out of the count, as their fixed characters would
            // distort it. That leaves 36 - 4 - 8 = 24 digits per id.
            if (p == 8 || p == 13 || p == 18 || p == 23 || (p >= 24 && p < 32)) continue;
            const char c = id[p];
            const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
            ASSERT_TRUE(hex) << id;
            // In ASCII the digits come before the letters, so comparing with '9' separates them; c
            // becomes 10 + 2 = 12.
            ++counts[c <= '9' ? c - '0' : c - 'a' + 10];
        }
    }
    rt::Date::setNowSource(nullptr);
    // 10000 ids with 24 digits each, spread over 16 values, make 15000 per digit. The 5 percent
    // margin is 750, over six standard deviations for uniform draws, so chance alone hardly ever
    // breaks it.
    const double expected = draws * 24.0 / 16;
    for (int d = 0; d < 16; ++d) EXPECT_LT(std::fabs(counts[d] - expected), expected * 0.05) << "digit " << d;
}

TEST_F(AneManager91Test, TheThrottleStatesDriveThePausePage) {
    Nd91StandIn sdk;
    started(sdk);
    // Drops the calls made during the start, so that only those caused by the throttle events
    // count.
    sdk.clear();
    const auto& bridge = AneManager91::getInstance();
    throttle(rt::ThrottleEvent::RESUME);  // in the foreground all along: no pause page
    EXPECT_TRUE(sdk.callsOf("ndPause").empty());
    // From here on the scripted SDK reports the app as not in the foreground, which the next event
    // carries over into isAppForeground.
    sdk.answers[u"ndCheckAppOnForeground"] = rt::Value(false);
    throttle(rt::ThrottleEvent::THROTTLE_STATE);
    EXPECT_FALSE(bridge->isAppForeground);
    EXPECT_TRUE(logged("pauseHandler: THROTTLE, foreground:false"));
    // One pause and two resumes must open one pause page. The flag ends up true although the
    // scripted answer is still false, so resuming does not depend on that answer.
    throttle(rt::ThrottleEvent::PAUSE);
    throttle(rt::ThrottleEvent::RESUME);
    throttle(rt::ThrottleEvent::RESUME);
    EXPECT_EQ(sdk.callsOf("ndPause").size(), 1u);
    EXPECT_TRUE(bridge->isAppForeground);
}

TEST_F(AneManager91Test, LoginHelpAndLogout) {
    Nd91StandIn sdk;
    started(sdk);
    // Without this the calls of the start would stand before the three expected names.
    sdk.clear();
    int closed = 0;
    post(u"AppMain", u"91Login");
    post(u"AppMain", u"91AppClickGM");
    // The callback is handed over with the request but runs only after the exit report, as the two
    // checks of closed show.
    post(u"AppMain", u"91AppLogout", rt::Value(rt::makeFunction([&](const std::vector<rt::Value>&) { ++closed; })));
    EXPECT_EQ(sdk.names(), (std::vector<std::string>{"ndLogin", "ndUserFeedBack", "ndExit"}));
    EXPECT_EQ(closed, 0);
    sdk.post(u"NdExitFunction", u"");
    advance(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(AneManager91Test, OnIOSAndWithoutTheSdkEveryRequestIsNotAvailable) {
    for (const char* version : {"IOS 7.0", "LNX 9,0"}) {
        SCOPED_TRACE(version);
        // Both rounds expect exact totals, so each has to begin with a new bridge and empty
        // counters.
        restart(version);
        // The SDK exists only in the iOS round, where it must stay unused; the other round runs
        // without one. The pointer is declared inside the loop, so the SDK is gone before the
        // second round.
        std::unique_ptr<Nd91StandIn> sdk;
        if (std::string(version) == "IOS 7.0") sdk = std::make_unique<Nd91StandIn>();
        AneManager91::getInstance()->initSDK();
        EXPECT_EQ(sdkInits, 1);
        for (const char16_t* request : {u"91Login", u"91AppClickGM", u"91AppLogout", u"91Pay"}) post(u"AppMain", request);
        // One line for each of the four requests, and none from initSDK.
        EXPECT_EQ(debugs, std::vector<std::string>(4, "91 not available"));
        if (sdk) { EXPECT_TRUE(sdk->calls.empty()); }
    }
}

}  // namespace
