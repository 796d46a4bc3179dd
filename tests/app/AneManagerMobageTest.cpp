// The Mobage bridge over the scripted Mobage SDK and a loopback payment web service: start,
// login in either order, the login dialog, logout, and the purchase with its kept item and
// session, "OK", "1001" (the same transaction closed again) and one purchase at a time.
#include <gtest/gtest.h>

#include <atomic>

#include "app/AneManagerMobage.h"
#include "app/SdkSettings.h"
#include "game/common/AppConfig.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "support/HttpTestServer.h"
#include "support/SingletonChecks.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::AneManagerMobage;
using app::SdkSettings;
using game::common::AppConfig;
using testsupport::HttpReply;
using testsupport::RecordedRequest;
using testsupport::sdk::MobageStandIn;
namespace mb = app::ane::mobage;

static_assert(ClosedSingleton<AneManagerMobage>);

// The three paths have no leading slash. setDefault and enqueue take them as they are, while
// setResponder is given one with "/" put in front.
const std::string kToken = "mobiles/mobage/android/wyb/gettemptoken.ashx";
const std::string kSid = "mobiles/mobage/android/wyb/getsid.ashx";
const std::string kClose = "mobiles/mobage/android/wyb/closetrans.ashx";

// Purchases run over two sides: the scripted SDK records its calls and alerts, and the loopback
// servers record the web requests. A test posts a request on "AppMain", runs the loop until an
// alert shows, then compares both records.
class AneManagerMobageTest : public testsupport::sdk::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        std::string root = server.baseUrl();
        // Both roots are stored without the last character of the base address, here by pop_back
        // and for the sandbox by the shorter substring.
        root.pop_back();
        SdkSettings::set(u"MOBAGE_GAME_SERVER_ROOT", rt::String::fromUtf8(root));
        SdkSettings::set(u"MOBAGE_GAME_SERVER_ROOT_TEST", rt::String::fromUtf8(sandbox.baseUrl()).substring(0, sandbox.baseUrl().size() - 1));
        // Both servers answer alike, so only their request records tell which root the bridge
        // used.
        for (auto* s : {&server, &sandbox}) {
            s->setDefault(kToken, HttpReply::text("TT 1"));
            // Each request for a session gets a new id, SS-1 and then SS-2, so the id in a later
            // close request shows whether the session was kept or fetched again. The count is
            // shared by both servers.
            s->setResponder("/" + kSid, [this](const RecordedRequest&) { return HttpReply::text("SS-" + std::to_string(++sessions)); });
            s->setDefault(kClose, HttpReply::text("OK"));
        }
    }
    // Forgets the SDK calls of the start, so that names() in a purchase test begins with the
    // purchase's own first call. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void started(MobageStandIn& sdk) {
        AneManagerMobage::getInstance()->initSDK();
        ASSERT_EQ(sdkInits, 1);
        sdk.clear();
    }
    // The coins become the quantity of the debit, and the payDescription "12" comes back as the
    // sid of the close request.
    void pay(std::uint32_t coins) {
        auto d = rt::make<rt::DynObject>();
        d->set(u"userNick", u"Quill");
        d->set(u"userID", u"U-1");
        d->set(u"needPayCoins", coins);
        d->set(u"payDescription", u"12");
        post(u"AppMain", u"mobagePay", rt::Value(d));
    }
    // Runs the loop until the SDK shows an alert (or the names reach n calls of the function).
    bool untilAlert(MobageStandIn& sdk) {
        // An alert that is already open ends the wait at once, so a test that waits for a second
        // alert must close the first or count the alerts.
        return runUntil([&] { return sdk.openAlerts > 0; });
    }
    std::vector<std::string> paths(testsupport::HttpTestServer& s) const {
        std::vector<std::string> out;
        // Keeps the last part of the path and the query. The question mark is added even when the
        // query is empty, which is why the token request reads "gettemptoken.ashx?".
        for (const auto& r : s.requests()) out.push_back(r.path.substr(r.path.rfind('/') + 1) + "?" + r.query);
        return out;
    }

    testsupport::HttpTestServer server, sandbox;
    // Atomic, so that a responder may count on another thread than the test's.
    std::atomic<int> sessions{0};
};

TEST_F(AneManagerMobageTest, StartAndLoginInEitherOrderGiveOneLoginComplete) {
    for (bool splashFirst : {true, false}) {
        SCOPED_TRACE(splashFirst ? "splash first" : "login first");
        // Each order needs a fresh run, or the login completed in the first pass would still count
        // in the second.
        restart("AND 4.4");
        MobageStandIn sdk;
        sdk.loginReports.clear();  // this test posts them
        AneManagerMobage::getInstance()->initSDK();
        EXPECT_EQ(sdk.names(), (std::vector<std::string>{"Mobage.initialize", "Mobage.getSdkVersion", "Mobage.registerTick",
                                                         "RemoteNotification.setListener", "Mobage.addPlatformListener",
                                                         "Mobage.addDashboardObserver"}));
        EXPECT_EQ(sdk.callsOf("Mobage.initialize"),
                  (std::vector<std::string>{"JP,PRODUCTION,sdk_app_id:17777777,1" + std::string(31, 'b') + ",17777777"}));
        // The start is complete before any login report has come, so the login is a separate step.
        EXPECT_EQ(sdkInits, 1);
        post(u"AppMain", u"mobageLogin");
        EXPECT_EQ(sdk.callsOf("Mobage.checkLoginStatus").size(), 1u);
        const char16_t* splash = u"onSplashComplete";
        const char16_t* login = u"onLoginComplete";
        sdk.post(splashFirst ? splash : login, u"{\"userId\": \"M-1\"}");
        advance(1);
        // One report alone, whichever it is, must not complete the login.
        EXPECT_EQ(logins, 0);
        sdk.post(splashFirst ? login : splash, u"{\"userId\": \"M-1\"}");
        advance(1);
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(AppConfig::mobageUID(), u"M-1");
        // The splash screen is hidden once in both orders, also when its own report came last.
        EXPECT_EQ(sdk.callsOf("Mobage.hideSplashScreen").size(), 1u);
    }
}

TEST_F(AneManagerMobageTest, ACancelledLoginReopensTheDialogAndAnErrorIsShown) {
    MobageStandIn sdk;
    started(sdk);
    sdk.post(u"onLoginRequired", u"");
    sdk.post(u"onLoginCancel", u"");
    sdk.post(u"onLoginError", u"{\"code\": 5, \"description\": \"bad\"}");
    advance(1);
    // One dialog for the required login and one for the cancelled one. The error opens no third
    // dialog but an alert, whose text joins code and description as 5_bad.
    EXPECT_EQ(sdk.callsOf("Mobage.showLoginDialog").size(), 2u);
    EXPECT_EQ(sdk.alerts, (std::vector<std::string>{"onLoginError|5_bad"}));
    EXPECT_EQ(logins, 0);
}

TEST_F(AneManagerMobageTest, ALogoutWhoseDataIsNoFunctionStillOpensTheDialog) {
    MobageStandIn sdk;
    started(sdk);
    // The data is a text where a callback could be, and the dialog must open all the same.
    post(u"AppMain", u"mobageAppLogout", rt::Value(u"not a function"));
    EXPECT_EQ(sdk.callsOf("Mobage.showLogoutDialog").size(), 1u);
    advance(1);
    EXPECT_TRUE(logged("logout succeeded"));
    int closed = 0;
    // With a function as the data, the finished logout calls it once, after the loop has run.
    post(u"AppMain", u"mobageAppLogout", rt::Value(rt::makeFunction([&](const std::vector<rt::Value>&) { ++closed; })));
    advance(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(AneManagerMobageTest, TheFirstPurchaseRunsEveryStepAndASecondGoesStraightToTheTransaction) {
    MobageStandIn sdk;
    started(sdk);
    pay(30);
    ASSERT_TRUE(untilAlert(sdk));
    // The order matters: the item is read first, the token is authorized before the debit, and the
    // message comes last.
    EXPECT_EQ(sdk.names(), (std::vector<std::string>{"Inventory.getItem", "Auth.authorizeToken", "Debit.createTransaction",
                                                     "AlertDialog.show"}));
    EXPECT_EQ(sdk.callsOf("Auth.authorizeToken"), (std::vector<std::string>{"TT 1"}));
    // The quantity 30 is the number given to pay, and the item is the one read from the inventory.
    EXPECT_EQ(sdk.callsOf("Debit.createTransaction"),
              (std::vector<std::string>{R"([{"item":{"id":"0000001","name":"Gold"},"quantity":30}],this is a comment)"}));
    // The verifier V-1 from the authorization and the token buy the session SS-1, which then
    // closes transaction T-1. The space in "TT 1" travels as %20.
    EXPECT_EQ(paths(server), (std::vector<std::string>{"gettemptoken.ashx?", "getsid.ashx?temptoken=TT%201&oauthverifier=V-1",
                                                       "closetrans.ashx?transid=T-1&sessionid=SS-1&sid=12"}));
    // Only the title before the bar is compared, so the message text may change without breaking
    // the test.
    EXPECT_EQ(sdk.alerts.back().substr(0, sdk.alerts.back().find('|')), "交換成功");
    // The role is read again only once the player closes the message.
    advance(100);
    EXPECT_TRUE(refreshes.empty());
    // Closing the alert is what sets off the refresh; the hundred ticks before it did not.
    sdk.closeAlert();
    advance(1);
    EXPECT_EQ(refreshes.size(), 1u);
    EXPECT_FALSE(logged("SS-1"));  // the session id is never logged
    EXPECT_FALSE(logged("TT 1"));

    sdk.clear();
    pay(10);
    ASSERT_TRUE(untilAlert(sdk));
    // The item and the session are kept from the first purchase, so the inventory, the token and
    // the authorization are all skipped.
    EXPECT_EQ(sdk.names(), (std::vector<std::string>{"Debit.createTransaction", "AlertDialog.show"}));
    EXPECT_EQ(paths(server).back(), "closetrans.ashx?transid=T-2&sessionid=SS-1&sid=12");
    // Three requests for the first purchase and one for the second, which is only the close of T-2
    // with the kept SS-1.
    EXPECT_EQ(server.requestCount(), 4u);
}

TEST_F(AneManagerMobageTest, AnExpiredSessionClosesTheSameTransactionAgainWithANewSession) {
    MobageStandIn sdk;
    started(sdk);
    // The queued reply is used for the first close only; the next close gets the default "OK" from
    // SetUp.
    server.enqueue(kClose, HttpReply::text("1001"));
    pay(30);
    ASSERT_TRUE(untilAlert(sdk));
    EXPECT_EQ(sdk.alerts.back().substr(0, 6), "Error|");
    // The retry starts when the player closes the error message.
    sdk.closeAlert();
    // Asking for two alerts keeps the first one, already seen, from ending the wait.
    ASSERT_TRUE(runUntil([&] { return sdk.openAlerts > 0 && sdk.alerts.size() == 2; }));
    EXPECT_EQ(sdk.callsOf("Debit.createTransaction").size(), 1u);  // never a second debit
    const auto p = paths(server);
    // The last three requests are the retry: a new token, a new session SS-2 in place of SS-1, and
    // the same T-1 as before.
    EXPECT_EQ(std::vector<std::string>(p.end() - 3, p.end()),
              (std::vector<std::string>{"gettemptoken.ashx?", "getsid.ashx?temptoken=TT%201&oauthverifier=V-1",
                                        "closetrans.ashx?transid=T-1&sessionid=SS-2&sid=12"}));
    EXPECT_EQ(sdk.alerts.back().substr(0, sdk.alerts.back().find('|')), "交換成功");
    sdk.closeAlert();
    advance(1);
    // The whole purchase, with its retry, gives a single refresh.
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(AneManagerMobageTest, OnePurchaseAtATimeAndAnErrorReplyEndsIt) {
    MobageStandIn sdk;
    started(sdk);
    server.enqueue(kClose, HttpReply::text("no such order"));
    pay(30);
    pay(40);  // while the first runs
    // The second request is turned down at once, before the loop has run, while the first goes on.
    EXPECT_EQ(sdk.alerts.size(), 1u);
    EXPECT_EQ(sdk.alerts[0].substr(0, 6), "Error|");
    ASSERT_TRUE(runUntil([&] { return sdk.alerts.size() == 2; }));
    // A reply that is neither "OK" nor "1001" is shown as the server sent it.
    EXPECT_EQ(sdk.alerts[1], "Error|no such order");
    EXPECT_EQ(sdk.callsOf("Debit.createTransaction").size(), 1u);
    // The purchase must be marked as ended after an error, or the next one would be turned down
    // too.
    EXPECT_FALSE(AneManagerMobage::getInstance()->paying());
    pay(40);  // the next one runs
    // Two debits for three requests: the first and the last. The one turned down never reached the
    // SDK.
    ASSERT_TRUE(runUntil([&] { return sdk.callsOf("Debit.createTransaction").size() == 2; }));
}

TEST_F(AneManagerMobageTest, AFailedRequestEndsThePurchaseWithoutTheSessionIdInItsText) {
    MobageStandIn sdk;
    started(sdk);
    // The close request carries the session id in its query, so an error text that quoted the
    // address would show SS-1 to the player.
    server.enqueue(kClose, HttpReply::error(500));
    pay(30);
    ASSERT_TRUE(runUntil([&] { return sdk.alerts.size() == 1; }));
    EXPECT_EQ(sdk.alerts[0].substr(0, 6), "Error|");
    EXPECT_EQ(sdk.alerts[0].find("SS-1"), std::string::npos) << sdk.alerts[0];
    EXPECT_FALSE(logged("SS-1"));
    EXPECT_FALSE(AneManagerMobage::getInstance()->paying());
}

TEST_F(AneManagerMobageTest, TheSandboxUsesItsRootAndServerZero) {
    // Chosen before initSDK runs, so the start already sees the sandbox mode.
    AneManagerMobage::SERVER_MODE() = mb::ServerMode::SANDBOX;
    MobageStandIn sdk;
    started(sdk);
    EXPECT_TRUE(game::vo::ServerSimpleVO::IS_JP_SENDBOX());
    pay(30);
    ASSERT_TRUE(untilAlert(sdk));
    // Nothing may reach the live root in sandbox mode.
    EXPECT_EQ(server.requestCount(), 0u);
    // The sid is 0 here although pay still sends "12" as its description.
    EXPECT_EQ(paths(sandbox).back(), "closetrans.ashx?transid=T-1&sessionid=SS-1&sid=0");
}

TEST_F(AneManagerMobageTest, IOSMakesNoSdkCallButCompletes) {
    platform("IOS 7.0");
    MobageStandIn sdk;
    AneManagerMobage::getInstance()->initSDK();
    EXPECT_EQ(sdkInits, 1);
    post(u"AppMain", u"mobageLogin");
    pay(30);
    EXPECT_TRUE(sdk.calls.empty());
    // One line for the login and one for the purchase: both requests are answered, but neither
    // reaches the SDK.
    EXPECT_EQ(debugs, std::vector<std::string>(2, "mobage not available"));
}

}  // namespace
