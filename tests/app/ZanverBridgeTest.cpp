// The publisher's passport bridges (AneManagerZANVER on Android, AneManagerZANVER_IOS on iOS)
// over the scripted passport extensions: the values by language and channel, the other
// platform, sign-in payloads, logout, payment, help and the Facebook request.
#include <gtest/gtest.h>

#include "app/AneManagerZANVER.h"
#include "app/AneManagerZANVER_IOS.h"
#include "app/SdkSettings.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "support/LauncherChoice.h"
#include "support/PngFile.h"
#include "support/SingletonChecks.h"
#include "support/TempDir.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::AneManagerZANVER;
using app::AneManagerZANVER_IOS;
using app::SdkSettings;
using game::common::AppConfig;
using game::common::CommonNew;
using testsupport::sdk::FacebookStandIn;
using testsupport::sdk::ZanverStandIn;

// Runs the two passport bridges against scripted extensions and checks the calls these receive,
// the alerts, logs and counts the fixture records, and the session id in AppConfig. A test chooses
// platform, language and channel and builds the scripted extension before initSDK, because the
// bridge picks its values and looks for its extension during the start. Requests then go in as
// AppMain events through post; answers come back through sdk.post and are seen after advance moves
// the clock. Language, channel and settings are static, so a row that needs other values sets them
// anew.
static_assert(ClosedSingleton<AneManagerZANVER>);
static_assert(ClosedSingleton<AneManagerZANVER_IOS>);

class ZanverBridgeTest : public testsupport::sdk::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // Values that tell the rows apart.
        SdkSettings::set(u"ZANVER_APP_ID_EN", u"1001");
        SdkSettings::set(u"ZANVER_APP_KEY_EN", rt::String::fromUtf8(std::string(32, 'e')));
        SdkSettings::set(u"ZANVER_APP_ID_EN_ZANVER", u"20002");
        // z is no hexadecimal digit, so the letters are turned to d before the value is set; the
        // zanver_en row expects 32 of them.
        SdkSettings::set(u"ZANVER_APP_KEY_EN_ZANVER", rt::String::fromUtf8(std::string(32, 'z')).replaceAll(u"z", u"d"));
        SdkSettings::set(u"ZANVER_FB_ID_EN", u"300000000000003");
        SdkSettings::set(u"ZANVER_APP_ID_TW", u"40004");
        SdkSettings::set(u"ZANVER_APP_KEY_TW", rt::String::fromUtf8(std::string(32, 'a')));
        SdkSettings::set(u"ZANVER_FB_ID_TW", u"500000000000005");
        SdkSettings::set(u"ZANVER_APP_ID_TW_ONLINE", u"600006");
        SdkSettings::set(u"ZANVER_APP_KEY_TW_ONLINE", rt::String::fromUtf8(std::string(32, 'C')));
        SdkSettings::set(u"ZANVER_FB_ID_TW_ONLINE", u"7000000000000007");
        SdkSettings::set(u"ZANVER_APP_ID_APPLE_TW", u"800008");
        // The 12 given here, level 33 and the name Quill return in the payment string "12,33," and
        // in the report that starts "12,Quill,".
        testsupport::chooseServer("", "", 12);
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"Quill";
        role->level = 33;
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
    // Both values choose the settings row, so this has to run before initSDK: with en, GP_en takes
    // id 1001 and zanver_en 20002.
    void channel(const char16_t* language, const char16_t* fuid) {
        CommonNew::setLanguage(language);
        CommonNew::FUID() = fuid;
    }
    void signIn(ZanverStandIn& sdk, const char* payload) {
        sdk.post(u"zanverSignInComplete", rt::String::fromUtf8(payload));
        // The posted event is handled on the clock, so one tick has to pass before a test looks at
        // the result.
        advance(1);
    }
    // The iOS bridge needs this image before it starts the SDK; without it the start ends in an
    // alert.
    void logo() { testsupport::writeFileBytes(appRoot() / "icons" / "logo_144.png", testsupport::solidPng(4, 4, 0xff00ff00)); }
    // The function keeps a reference to n, so the counter must live as long as a bridge may still
    // call it.
    static rt::Ref<rt::Function> closer(int& n) {
        return rt::makeFunction([&n](const std::vector<rt::Value>&) { ++n; });
    }
};

TEST_F(ZanverBridgeTest, TheValuesByLanguageAndChannel) {
    // Channels can share one value and differ in another: GP_en and zanver_en have their own ids
    // and keys but the same Facebook id.
    struct Case {
        const char16_t* language;
        const char16_t* fuid;
        const char* appInfo;  // nullptr: the alert, no start
        const char* fbID;
    } cases[] = {
        {u"en", u"GP_en", "1001,eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee,GP_en,", "300000000000003"},
        {u"en", u"zanver_en", "20002,dddddddddddddddddddddddddddddddd,zanver_en,", "300000000000003"},
        {u"zh_tw", u"GP_online_tw", "600006,CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC,GP_online_tw,", "7000000000000007"},
        {u"zh_tw", u"GP_tw", "40004,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa,GP_tw,", "500000000000005"},
        {u"jp", u"GP_en", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.language).toUtf8() + "/" + rt::String(c.fuid).toUtf8());
        // The counts below are totals of one row, so bridge and records have to start over each
        // time.
        restart("AND 4.4");
        ZanverStandIn sdk;
        channel(c.language, c.fuid);
        const auto& bridge = AneManagerZANVER::getInstance();
        bridge->initSDK();
        if (!c.appInfo) {
            // No id for the language means the extension is left alone and the start does not go
            // on.
            EXPECT_EQ(alerts, (std::vector<std::string>{"Error|zanver appID is null!|OK"}));
            EXPECT_EQ(sdkInits, 0);
            EXPECT_TRUE(sdk.calls.empty());
            continue;
        }
        EXPECT_EQ(sdk.calls, (std::vector<std::string>{"zanver_function_set_platform(" + rt::String(c.language).toUtf8() + ")",
                                                       std::string("zanver_function_set_app_info(") + c.appInfo + ")"}));
        EXPECT_EQ(bridge->fbID().toUtf8(), c.fbID);
        EXPECT_EQ(sdkInits, 1);
        EXPECT_TRUE(logged("setPlatform:true"));
        EXPECT_TRUE(logged("setAppInfo:true"));
    }
}

TEST_F(ZanverBridgeTest, EachBridgeOnTheOtherPlatformCompletesAtOnce) {
    for (bool iosBridge : {false, true}) {
        SCOPED_TRACE(iosBridge ? "the iOS bridge on Android" : "the Android bridge on iOS");
        restart(iosBridge ? "AND 4.4" : "IOS 7.0");
        channel(u"zh_tw", u"GP_tw");
        // Both extensions are present, so the empty call lists show that the platform, not a
        // missing extension, makes the bridge pass by; the start still goes on.
        ZanverStandIn android;
        ZanverStandIn ios(true);
        if (iosBridge) AneManagerZANVER_IOS::getInstance()->initSDK();
        else AneManagerZANVER::getInstance()->initSDK();
        EXPECT_EQ(sdkInits, 1);
        EXPECT_TRUE(android.calls.empty());
        EXPECT_TRUE(ios.calls.empty());
    }
}

TEST_F(ZanverBridgeTest, WithoutTheExtensionTheStartGoesOnAndRequestsAreNotAvailable) {
    channel(u"en", u"GP_en");
    AneManagerZANVER::getInstance()->initSDK();
    EXPECT_EQ(sdkInits, 1);
    post(u"AppMain", u"ZanverLogin");
    post(u"AppMain", u"ZanverPay");
    // One debug line per request and no alert: a missing extension is not reported to the player.
    EXPECT_EQ(debugs, std::vector<std::string>(2, "zanver not available"));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ZanverBridgeTest, AndroidSignInPayloads) {
    channel(u"en", u"GP_en");
    ZanverStandIn sdk;
    AneManagerZANVER::getInstance()->initSDK();
    struct Case {
        const char* payload;
        int logins;
        const char* alertStart;  // nullptr: none
    } cases[] = {
        {R"({"sid": "SID-1"})", 1, nullptr},
        {R"({"uid": 5})", 0, "Error|zanverSignInComplete_"},  // no sid: a failure, not a login
        {R"({"sid": ""})", 0, "Error|zanverSignInComplete_"},
        {"not json", 0, "Error|zanverSignInComplete_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        logins = 0;
        alerts.clear();
        // The first row leaves SID-1 behind; unless the id is emptied, the failing rows could not
        // show that they store none.
        AppConfig::appSid() = u"";
        signIn(sdk, c.payload);
        EXPECT_EQ(logins, c.logins);
        if (c.alertStart) {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].rfind(c.alertStart, 0), 0u) << alerts[0];
            EXPECT_EQ(AppConfig::appSid(), u"");
        } else {
            EXPECT_TRUE(alerts.empty());
            EXPECT_EQ(AppConfig::appSid(), u"SID-1");
        }
    }
    EXPECT_FALSE(logged("SID-1"));
}

TEST_F(ZanverBridgeTest, IOSStartsWithTheLogoAndTakesTheSessionIdItself) {
    channel(u"zh_tw", u"appleTw");
    platform("IOS 7.0");
    ZanverStandIn sdk(true);
    logo();
    AneManagerZANVER_IOS::getInstance()->initSDK();
    // The logo is loaded first, so the start is not complete until the clock moves.
    EXPECT_EQ(sdkInits, 0);
    advance(1);
    ASSERT_EQ(sdk.callsOf("setAppInfo").size(), 1u);
    // 800008, a 32-character key and the channel with their three commas make 6 + 32 + 7 + 3 = 48
    // characters; what follows is not compared.
    EXPECT_EQ(sdk.callsOf("setAppInfo")[0].substr(0, 48), "800008,1" + std::string(31, 'b') + ",appleTw,");
    EXPECT_EQ(sdkInits, 1);
    post(u"AppMain", u"ZanverLogin");
    advance(1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(AppConfig::appSid(), u"SID-Z");
    logs.clear();
    sdk.post(u"zanverSignOutComplete", u"bye");  // iOS: only logged
    sdk.post(u"zanverLog", u"hello");
    advance(1);
    EXPECT_TRUE(logged("onCall default ? bye"));
    EXPECT_TRUE(logged("== debug:hello"));
}

TEST_F(ZanverBridgeTest, AnIOSLogoThatCannotBeLoadedStopsWithTheAlert) {
    channel(u"zh_tw", u"appleTw");
    platform("IOS 7.0");
    ZanverStandIn sdk(true);
    AneManagerZANVER_IOS::getInstance()->initSDK();
    advance(1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].rfind("Error|", 0), 0u);
    EXPECT_EQ(sdkInits, 0);
    EXPECT_TRUE(sdk.callsOf("setAppInfo").empty());
}

TEST_F(ZanverBridgeTest, AndroidLogoutClosesOnTheSignOutAndOnlyTheLastCloseFunctionRuns) {
    channel(u"zh_tw", u"GP_tw");
    ZanverStandIn sdk;
    sdk.script.erase(u"zanver_function_SignOut");  // the SDK confirms later
    AneManagerZANVER::getInstance()->initSDK();
    int first = 0, second = 0;
    post(u"AppMain", u"ZanverAppLogout", rt::Value(closer(first)));
    // This close function replaces the first while both wait for the sign-out; both requests still
    // reach the extension.
    post(u"AppMain", u"ZanverAppLogout", rt::Value(closer(second)));
    EXPECT_EQ(sdk.callsOf("zanver_function_SignOut").size(), 2u);
    // Twice the 500 ms after which the iOS bridge closes, to show that Android runs no such timer.
    advance(1000);
    EXPECT_EQ(first + second, 0);
    sdk.post(u"zanverSignOutComplete", u"");
    advance(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ZanverBridgeTest, IOSLogoutClosesAfter500MsAndPaysWithTheRolesLevel) {
    platform("IOS 7.0");
    channel(u"zh_tw", u"appleTw");
    ZanverStandIn ios(true);
    logo();
    AneManagerZANVER_IOS::getInstance()->initSDK();
    advance(1);
    int closed = 0;
    post(u"AppMain", u"ZanverAppLogout", rt::Value(closer(closed)));
    EXPECT_EQ(ios.callsOf("signOut").size(), 1u);
    // 499 ms and one more pin the delay to exactly 500 ms.
    advance(499);
    EXPECT_EQ(closed, 0);
    advance(1);
    EXPECT_EQ(closed, 1);
    post(u"AppMain", u"ZanverPay");
    EXPECT_EQ(ios.callsOf("pay"), (std::vector<std::string>{"12,33,"}));
}

TEST_F(ZanverBridgeTest, PaymentHelpAndTheFacebookRequest) {
    channel(u"en", u"GP_en");
    ZanverStandIn sdk;
    FacebookStandIn facebook;
    AneManagerZANVER::getInstance()->initSDK();
    post(u"AppMain", u"ZanverPay");
    post(u"AppMain", u"ZanverAppClickBBS");
    // Android sends 0 where the iOS bridge sends the role's level 33.
    EXPECT_EQ(sdk.callsOf("zanver_function_zanver_pay"), (std::vector<std::string>{"12,0,"}));
    EXPECT_EQ(sdk.callsOf("zanver_function_report"), (std::vector<std::string>{"12,Quill,14.07.07.121|16:00"}));
    sdk.post(u"zanverPayComplete", u"");
    advance(1);
    EXPECT_EQ(refreshes.size(), 1u);

    sdk.post(u"zanverClickFB", u"");
    advance(1);
    EXPECT_EQ(facebook.callsOf("init"), (std::vector<std::string>{"300000000000003,"}));
    // Two steps: the first tick carries the click to the Facebook extension's init, and a second
    // one brings the user id back for the bridge to hand on.
    advance(1);
    EXPECT_EQ(sdk.callsOf("zanver_function_set_facebook_user_id"), (std::vector<std::string>{"100001234567890"}));

}

}  // namespace
