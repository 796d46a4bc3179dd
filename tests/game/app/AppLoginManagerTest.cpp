// The launcher login: the return address's session id, the road by channel, the signed login
// address, and the whole web road against a loopback login page in the web panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppLoginManager.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Bitmap.h"
#include "rt/MD5.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/StageWebView.h"
#include "support/HttpTestServer.h"
#include "support/LauncherChoice.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppLoginManager;
using game::app::StageWebPanel;
using game::common::AppConfig;
using game::common::CommonNew;
using testsupport::HttpReply;

// SetUp installs this as the signing key. Tests hash with it and also search the login address and
// the posted lines for it, since the key itself must turn up in neither.
constexpr const char16_t* kKey = u"TESTKEYS";  // a placeholder, not the service's

// Runs the login manager against a loopback server and keeps two records: the launcher events
// posted and the number of login completions. Both are fed by listeners that SetUp hangs on
// singletons, so a test that resets the singletons has to call SetUp again or it records nothing.
class AppLoginManagerTest : public SymbolFixture {
protected:
    // Leaves the channel at "test", which takes the web road, and a device id with a space in it,
    // so that a missing URL encoding shows up as a wrong address.
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        rt::Stage::getInstance()->setStageSize(1136, 640);
        AppConfig::DEVICE_ID() = u"dev 1";
        AppLoginManager::signKey() = kKey;
        CommonNew::FUID() = u"test";
        // AppDebug carries the log lines, the other four are the SDK login requests. An event is
        // kept as its type, followed by a space and its text when the data is a string; an event
        // with other data is kept as the bare type.
        for (const char16_t* type : {u"AppDebug", u"91Login", u"360Login", u"mobageLogin", u"ZanverLogin"})
            game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(type, [this](rt::Event& e) {
                auto& m = static_cast<game::mvc::control::MvcEvent&>(e);
                posted.push_back(m.type().toUtf8() + (m.data.isString() ? " " + rt::toString(m.data).toUtf8() : ""));
            });
        AppLoginManager::getInstance()->addEventListener(AppLoginManager::LOGIN_COMPLETE, [this](rt::Event&) { ++completions; });
    }
    // The panel is null when no web road was taken and has no parent after a completed login, so
    // both are checked before it is taken off the stage.
    void TearDown() override {
        if (auto p = AppLoginManager::getInstance()->panel(); p && p->parent()) p->parent()->removeChild(p);
        SymbolFixture::TearDown();
    }
    // Builds a JSON fragment such as "type":0,"loginURL":"http...". The address goes in unescaped,
    // so it must not contain a quote or a backslash.
    void choose(std::uint32_t type, const std::string& loginURL) {
        testsupport::chooseServer(R"("type":)" + std::to_string(type) + R"(,"loginURL":")" + loginURL + "\"");
    }
    // The address already has a query, so the manager has to append its own parameters with & and
    // leave gid alone.
    std::string loginURL() const { return server.url("/login") + "?gid=3"; }
    // A substring search: "91Login" also matches an entry that has data text after the type.
    bool postedAny(const std::string& needle) const {
        for (const auto& p : posted)
            if (p.find(needle) != std::string::npos) return true;
        return false;
    }

    // Lives as long as the test object, so replies and request counts carry over when a test runs
    // SetUp again for its next row.
    testsupport::HttpTestServer server;
    std::vector<std::string> posted;
    int completions = 0;
};

// An address counts as the return address when its scheme and host match the login page's, the
// host without regard to case, and its path ends in the W_Y_B marker. The marker inside a query
// does not count: the login address itself carries token=W_Y_B and would otherwise end the login
// at once.
TEST_F(AppLoginManagerTest, SessionIdOfReturnAddresses) {
    const rt::String login = u"https://Pass.Example.com/login?gid=3";
    struct Row {
        const char16_t* address;
        // Separate from the id, because a return address may be recognised and still give an empty
        // id, as with "sid=" or a broken percent escape.
        bool found;
        const char16_t* sid;
    } rows[] = {
        {u"https://pass.example.com/W_Y_B?sid=12345", true, u"12345"},
        {u"https://pass.example.com/back/W_Y_B?sid=12345&lang=en", true, u"12345"},
        {u"https://pass.example.com/W_Y_B?sid=12345#top", true, u"12345"},
        {u"https://pass.example.com/W_Y_B?sid=a%2Bb%20c", true, u"a+b c"},
        {u"https://pass.example.com/W_Y_B?lang=en&sid=9", true, u"9"},
        {u"https://pass.example.com/W_Y_B?sid=", true, u""},
        {u"https://pass.example.com/W_Y_B?sid=%E0%A4%A", true, u""},
        {u"https://evil.example.net/W_Y_B?sid=12345", false, u""},
        {u"http://pass.example.com/W_Y_B?sid=12345", false, u""},
        {u"https://pass.example.com.evil.net/W_Y_B?sid=12345", false, u""},
        {u"https://pass.example.com/page?next=W_Y_B?sid=12345", false, u""},
        {u"https://pass.example.com/login?gid=3&token=W_Y_B&time=1", false, u""},
        {u"", false, u""},
    };
    for (const Row& r : rows) {
        // Starts as true so that the rows expecting false prove that the function writes the flag
        // itself.
        bool found = true;
        const rt::String sid = AppLoginManager::sessionIdOf(r.address, login, found);
        EXPECT_EQ(found, r.found) << rt::String(r.address).toUtf8();
        EXPECT_EQ(sid, rt::String(r.sid)) << rt::String(r.address).toUtf8();
    }
}

// The three parts are joined without a separator before hashing: "ab" and "c" with an empty key
// give the MD5 of "abc", and three empty parts give the MD5 of no input.
TEST_F(AppLoginManagerTest, SignatureIsMd5OfDeviceTimeAndKey) {
    EXPECT_EQ(AppLoginManager::sign(u"", u"", u""), u"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(AppLoginManager::sign(u"ab", u"c", u""), u"900150983cd24fb0d6963f7d28e17f72");  // "abc"
    EXPECT_EQ(AppLoginManager::sign(u"dev", u"1700000000000", kKey), rt::md5Hex(rt::String(u"dev1700000000000TESTKEYS")));
}

TEST_F(AppLoginManagerTest, LoginAddressEncodesItsValuesAndMarksAForcedSwitch) {
    // Signed over the raw "dev 1", while the address carries "dev%201": the encoding must not
    // reach the signature.
    const std::string sign = AppLoginManager::sign(u"dev 1", u"1700000000000", kKey).toUtf8();
    AppConfig::setForcedSwitch(true);
    const std::string forced = AppLoginManager::loginAddress(u"https://p/login?gid=3", 1700000000000.0).toUtf8();
    // A prefix check, as rfind from position 0 can match only there. It ends at "os=" because that
    // value depends on the platform, and it pins the time as plain digits, not in exponent form.
    EXPECT_EQ(forced.rfind("https://p/login?gid=3&token=W_Y_B&time=1700000000000&deviceID=dev%201&os=", 0), 0u) << forced;
    EXPECT_NE(forced.find("&sign=" + sign + "&forced_switch=enable"), std::string::npos) << forced;
    EXPECT_EQ(forced.find(rt::String(kKey).toUtf8()), std::string::npos);
    // With the mark cleared the parameter is left out altogether, not sent with another value.
    AppConfig::setForcedSwitch(false);
    const std::string plain = AppLoginManager::loginAddress(u"https://p/login?gid=3", 1700000000000.0).toUtf8();
    EXPECT_EQ(plain.find("forced_switch"), std::string::npos);
}

// Server type 2 completes at once whatever the channel. With type 0 the channel picks an SDK
// request or the web page, and by more than its prefix: "91new" asks for 91Login but "91_en" for
// ZanverLogin, and "zanver_en" uses the SDK while "zanver_tw" uses the page.
TEST_F(AppLoginManagerTest, RoadByChannel) {
    struct Row {
        const char16_t* fuid;
        std::uint32_t type;
        const char* posted;  // the SDK request, "" for none
        // Counted as soon as startLogin returns, with no loop run in between, so a 1 means the
        // completion came from inside the call.
        int completions;
        bool web;
    } rows[] = {
        {u"91new", 0, "91Login", 0, false},       {u"360sj", 0, "360Login", 0, false},
        {u"mobage", 0, "mobageLogin", 0, false},  {u"GP_en", 0, "ZanverLogin", 0, false},
        {u"GP_tw", 0, "ZanverLogin", 0, false},   {u"91_en", 0, "ZanverLogin", 0, false},
        {u"zanver_en", 0, "ZanverLogin", 0, false}, {u"wyb_en_fcv1", 0, "ZanverLogin", 0, false},
        {u"GP_online_tw", 0, "ZanverLogin", 0, false}, {u"appleTw", 0, "ZanverLogin", 0, false},
        {u"zanver_tw", 0, "", 0, true},           {u"mm", 0, "", 0, true},
        {u"appleCn", 0, "", 0, true},             {u"test", 0, "", 0, true},
        {u"91new", 2, "", 1, false},              {u"test", 2, "", 1, false},
    };
    server.setDefault("/login", HttpReply::text("<html><title>Login</title></html>"));
    for (const Row& r : rows) {
        // Drops the previous row's singletons together with their listeners, which is why SetUp
        // follows. The channel and the server choice come after SetUp, since it sets the channel
        // back to "test".
        rt::Singletons::reset();
        posted.clear();
        completions = 0;
        SetUp();
        CommonNew::FUID() = r.fuid;
        choose(r.type, loginURL());
        // A marker value: starting a login must not touch the session id on any road.
        AppConfig::appSid() = u"before";
        auto login = AppLoginManager::getInstance();
        login->startLogin(rt::Stage::getInstance());
        const std::string what = rt::String(r.fuid).toUtf8() + " type " + std::to_string(r.type);
        EXPECT_EQ(completions, r.completions) << what;
        // An empty needle would be found in any entry, so a row without a request skips the search
        // and both sides are false.
        EXPECT_EQ(std::string(r.posted).empty() ? false : postedAny(r.posted), !std::string(r.posted).empty()) << what;
        EXPECT_EQ(login->running(), r.web) << what;
        EXPECT_EQ(login->panel() != nullptr, r.web) << what;
        EXPECT_EQ(AppConfig::appSid(), u"before") << what;
        TearDown();
    }
}

// The whole road: the login page redirects to the return address, and the manager takes the id
// from there, completes once and clears its panel away.
TEST_F(AppLoginManagerTest, WebLoginTakesTheSessionIdFromTheReturnAddress) {
    choose(0, loginURL());
    AppConfig::setForcedSwitch(true);  // the player logged out before
    // The hyphen is sent as %2D, so the "s-42" expected below shows that the id was decoded.
    server.setDefault("/login", HttpReply::redirect(server.url("/W_Y_B") + "?sid=s%2D42&lang=en"));
    server.setDefault("/W_Y_B", HttpReply::text("<html><title>Done</title></html>"));
    auto login = AppLoginManager::getInstance();
    login->startLogin(rt::Stage::getInstance());
    ASSERT_TRUE(runUntil([&] { return completions > 0; }));
    EXPECT_EQ(AppConfig::appSid(), u"s-42");
    EXPECT_FALSE(login->running());
    // The page reached its end before it was ever shown: no picture, the panel off the stage.
    EXPECT_EQ(login->panel()->webView(), nullptr);
    EXPECT_FALSE(login->panel()->snapshot()->visible());
    EXPECT_EQ(login->panel()->parent(), nullptr);
    auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "/login");
    const auto& params = requests[0].params;
    // The time comes from the manager's clock, so the test reads it back from the request and
    // recomputes the signature from the very same text.
    const std::string time = params.find("time")->second;
    EXPECT_EQ(params.find("token")->second, "W_Y_B");
    EXPECT_EQ(params.find("deviceID")->second, "dev 1");
    EXPECT_EQ(params.find("forced_switch")->second, "enable");
    EXPECT_EQ(params.find("gid")->second, "3") << "the page's own query stays";
    EXPECT_EQ(params.find("sign")->second, AppLoginManager::sign(u"dev 1", rt::String::fromUtf8(time), kKey).toUtf8());
    // Time for a second navigation event or a timer to complete the login again, which must not
    // happen.
    advance(2000);
    EXPECT_EQ(completions, 1);
    // The posted lines may hold neither the key nor the session id, decoded or as sent.
    for (const auto& p : posted) {
        EXPECT_EQ(p.find("s-42"), std::string::npos) << p;
        EXPECT_EQ(p.find("s%2D42"), std::string::npos) << p;
        EXPECT_EQ(p.find("TESTKEYS"), std::string::npos) << p;
    }
}

// The two bad return addresses leave the page open and the login running, so the player can go on.
// A missing key ends the start before anything is requested.
TEST_F(AppLoginManagerTest, FailedWebLogins) {
    struct Row {
        const char* name;
        std::string redirect;  // "" : the page stays
        bool noKey;
    } rows[] = {
        {"empty sid", "/W_Y_B?sid=", false},
        {"foreign host", "foreign", false},
        {"no signing key", "/W_Y_B?sid=1", true},
    };
    for (const Row& r : rows) {
        rt::Singletons::reset();
        posted.clear();
        completions = 0;
        SetUp();
        // After SetUp, which installs the key again for each row.
        if (r.noKey) AppLoginManager::signKey() = u"";
        choose(0, loginURL());
        // The query is split off because the server builds its URL from the path: "/W_Y_B?sid=1"
        // becomes url("/W_Y_B") followed by "?sid=1".
        std::string to = r.redirect[0] == '/' ? server.url(r.redirect.substr(0, r.redirect.find('?'))) +
                                                          r.redirect.substr(r.redirect.find('?'))
                                                    : r.redirect;
        if (r.redirect == "foreign") {  // the same server under another host name
            to = server.url("/W_Y_B") + "?sid=1";
            to.replace(to.find("127.0.0.1"), 9, "localhost");
        }
        server.setDefault("/login", HttpReply::text("<html><title>Login</title></html>"));
        server.setDefault("/W_Y_B", HttpReply::text("<html><title>Done</title></html>"));
        // The server outlives the rows, so the count is compared with this one and not with zero.
        const std::size_t before = server.requestCount();
        auto login = AppLoginManager::getInstance();
        login->startLogin(rt::Stage::getInstance());
        if (r.noKey) {
            EXPECT_FALSE(login->running()) << r.name;
            EXPECT_TRUE(postedAny("signing key is not set")) << r.name;
            advance(100);
            EXPECT_EQ(server.requestCount(), before) << r.name;
            TearDown();
            continue;
        }
        // startLogin returns before the page has an address. Navigating needs the view, and the
        // return address should come after the login page.
        ASSERT_TRUE(runUntil([&] { return login->panel()->webView() && login->panel()->webView()->location().length(); }))
            << r.name;
        login->panel()->webView()->simulateNavigation(rt::String::fromUtf8(to));
        // The condition is never met, so the loop runs its full limit and a wrong completion has
        // time to show.
        runUntil([&] { return false; }, 300);
        EXPECT_EQ(completions, 0) << r.name;
        EXPECT_TRUE(login->running()) << r.name;
        EXPECT_NE(login->panel()->parent(), nullptr) << r.name << ": the panel stays";
        TearDown();
    }
}

// One request after two starts shows that the second was ignored. Closing ends the run without a
// completion and leaves the manager ready for another start.
TEST_F(AppLoginManagerTest, SecondStartWhileRunningIsIgnoredAndCloseCancels) {
    choose(0, loginURL());
    server.setDefault("/login", HttpReply::text("<html><title>Login</title></html>"));
    auto login = AppLoginManager::getInstance();
    login->startLogin(rt::Stage::getInstance());
    login->startLogin(rt::Stage::getInstance());
    ASSERT_TRUE(runUntil([&] { return login->panel()->visible(); }));
    advance(600);
    EXPECT_EQ(server.requestCount(), 1u);
    // The event goes straight to the button, so the test does not depend on where the button is
    // drawn.
    login->panel()->closeButton()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(600);
    EXPECT_EQ(login->panel()->parent(), nullptr);
    EXPECT_FALSE(login->running());
    EXPECT_EQ(completions, 0);
    // The launcher waits: the next submit logs in again.
    login->startLogin(rt::Stage::getInstance());
    EXPECT_TRUE(runUntil([&] { return server.requestCount() == 2; }));
}

// A failed page ends the run and posts a line, but its view stays in the panel until the next
// start disposes of it.
TEST_F(AppLoginManagerTest, ALoadErrorEndsTheRunAndTheNextStartReplacesTheView) {
    choose(0, loginURL());
    server.setDefault("/login", HttpReply::error(500));
    auto login = AppLoginManager::getInstance();
    login->startLogin(rt::Stage::getInstance());
    ASSERT_TRUE(runUntil([&] { return !login->running(); }));
    EXPECT_TRUE(postedAny("logining error:"));
    // Held across the next start, so that the old view can still be asked whether it was disposed
    // of and compared with its successor.
    auto failed = login->panel()->webView();
    ASSERT_NE(failed, nullptr);
    login->startLogin(rt::Stage::getInstance());
    EXPECT_TRUE(failed->disposed());
    EXPECT_NE(login->panel()->webView(), failed);
}

}  // namespace
