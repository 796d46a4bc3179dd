// The 360 bridge over the scripted 360 SDK: start, login reports, payments and their states,
// malformed reports, logout, and the other platform.
#include <gtest/gtest.h>

#include "app/AneManager360.h"
#include "game/common/AppConfig.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "support/SingletonChecks.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::AneManager360;
using game::common::AppConfig;
using testsupport::sdk::Qh360StandIn;

// Drives the bridge from both sides: requests go in as AppMain posts, and the scripted SDK records
// the calls it gets and posts reports back. Reports take effect once advance has moved the clock,
// so checks on their results follow an advance. Counters and lists such as sdkInits, logins,
// refreshes, logs and debugs show what the bridge passed on to the rest of the program.
static_assert(ClosedSingleton<AneManager360>);

class AneManager360Test : public testsupport::sdk::BridgeFixture {
protected:
    // The scripted SDK has to exist before this is called, since initSDK already makes a call to
    // it. The advance lets the start complete.
    const rt::Ref<AneManager360>& started() {
        AneManager360::getInstance()->initSDK();
        advance(1);
        return AneManager360::getInstance();
    }
    // Only the coins vary; the nick, user id and description reappear unchanged in the payment
    // call that the test expects.
    static rt::Value payData(double coins) {
        auto d = rt::make<rt::DynObject>();
        d->set(u"userNick", u"Quill");
        d->set(u"userID", u"U-1");
        d->set(u"needPayCoins", coins);
        d->set(u"payDescription", u"12");
        return rt::Value(d);
    }
};

TEST_F(AneManager360Test, StartAndLoginFillTheUserAndComplete) {
    Qh360StandIn sdk;
    started();
    // A recorded call is one string with its arguments joined by commas, so this is a single call
    // and not four.
    EXPECT_EQ(sdk.callsOf("Qh360Init"),
              (std::vector<std::string>{"10,http://127.0.0.1:1/mobiles/360/android/wyb/notify.ashx,"
                                        "http://127.0.0.1:1/mobiles/360/android/wyb/getaccesstoken.ashx?code=,"
                                        "http://127.0.0.1:1/mobiles/360/android/wyb/getuserinfo.ashx?access_token="}));
    EXPECT_EQ(sdkInits, 1);
    post(u"AppMain", u"360Login");
    EXPECT_EQ(sdk.callsOf("Qh360LogIn"), (std::vector<std::string>{"true,false"}));
    advance(1);
    EXPECT_EQ(logins, 1);
    // This id comes from the scripted SDK's own answer to the login, as the test has posted no
    // report yet.
    EXPECT_EQ(AppConfig::app360id(), u"360-7");
    EXPECT_TRUE(AneManager360::getInstance()->hasToken());
    EXPECT_FALSE(logged("AT-1"));  // tokens are never logged

    // A later user report still sets the id; malformed reports are ignored.
    sdk.post(u"QIHOO_USER_INFO", u"{\"data\": {\"avatar\": \"b.png\", \"id\": \"360-8\", \"name\": \"Q\"}}");
    // Three ways to be malformed: no JSON at all, no data member, and data that is not an object.
    // They follow a good report, so a bad one taken as an empty user would wipe the id and name
    // checked below.
    for (const char16_t* bad : {u"not json", u"{\"nodata\": 1}", u"{\"data\": 5}"}) {
        sdk.post(u"QIHOO_USER_INFO", bad);
        sdk.post(u"TOKEN_INFO", bad);
    }
    advance(1);
    EXPECT_EQ(AppConfig::app360id(), u"360-8");
    EXPECT_EQ(AneManager360::getInstance()->name(), u"Q");
}

TEST_F(AneManager360Test, PaymentAmountsAndStates) {
    // Coins are multiplied by ten and the fraction is dropped: 0.55 makes 5.5 and then 5, not 6.
    EXPECT_EQ(AneManager360::amountOf(6), u"60");
    EXPECT_EQ(AneManager360::amountOf(0.55), u"5");
    Qh360StandIn sdk;
    started();
    post(u"AppMain", u"360Pay", payData(6));
    EXPECT_EQ(sdk.callsOf("Qh360Pay"), (std::vector<std::string>{"false,Quill,U-1,元宝,60,12"}));
    // A null log means that the state must leave no log line at all.
    struct Case {
        const char16_t* level;
        std::size_t refreshes;
        const char* log;
    } cases[] = {{u"0", 1, "Qh360Pay 支付状态 成功"}, {u"-1", 0, "Qh360Pay 支付状态 -1"}, {u"2", 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.level).toUtf8());
        // All rounds share one bridge, so what the last round left is cleared first.
        refreshes.clear();
        logs.clear();
        sdk.post(u"Qh360Pay", c.level);
        advance(1);
        EXPECT_EQ(refreshes.size(), c.refreshes);
        if (c.log) EXPECT_TRUE(logged(c.log));
        else EXPECT_TRUE(logs.empty());
    }
}

TEST_F(AneManager360Test, LogoutClosesOnTheExitReport) {
    Qh360StandIn sdk;
    started();
    int closed = 0;
    post(u"AppMain", u"360AppLogout", rt::Value(rt::makeFunction([&](const std::vector<rt::Value>&) { ++closed; })));
    EXPECT_EQ(sdk.callsOf("Qh360ExitGame"), (std::vector<std::string>{"0"}));
    // The callback must wait: the request alone only asks the SDK to exit, and the exit report
    // then runs it.
    EXPECT_EQ(closed, 0);
    sdk.post(u"Qh360ExitGame", u"");
    advance(1);
    EXPECT_EQ(closed, 1);
    post(u"AppMain", u"360AppClickBBS");
    EXPECT_EQ(sdk.callsOf("Qh360EnterBBS"), (std::vector<std::string>{"0"}));
}

TEST_F(AneManager360Test, IOSCompletesAtOnceWithoutAnSdkCall) {
    platform("IOS 7.0");
    Qh360StandIn sdk;
    AneManager360::getInstance()->initSDK();
    // No advance comes before this check, so the start has to complete inside initSDK itself.
    EXPECT_EQ(sdkInits, 1);
    post(u"AppMain", u"360Login");
    // The scripted SDK is present here, so the empty list shows that the bridge chose not to call
    // it.
    EXPECT_TRUE(sdk.calls.empty());
    EXPECT_EQ(debugs, (std::vector<std::string>{"360 not available"}));
}

}  // namespace
