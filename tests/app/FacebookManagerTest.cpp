// The two Facebook logins over the scripted Facebook extension: the launcher's
// (FacebookManager, with the session id from the server's fbURL) and the passport SDK's
// (FacebookManagerNew), as one table where their steps are the same.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/FacebookManager.h"
#include "app/FacebookManagerNew.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/fb/FacebookConfig.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Clipboard.h"
#include "rt/URLVariables.h"
#include "rt/Stage.h"
#include "support/HttpTestServer.h"
#include "support/LauncherChoice.h"
#include "support/SingletonChecks.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::FacebookManager;
using app::FacebookManagerNew;
using game::common::AppConfig;
using game::fb::FacebookConfig;
using testsupport::HttpReply;
using testsupport::sdk::FacebookStandIn;

static_assert(ClosedSingleton<FacebookManager>);
static_assert(ClosedSingleton<FacebookManagerNew>);

// The launcher's login needs more than the SDK: a chosen server with an fbURL, an answer to the
// save request, and a web reply with the session id. The fixture supplies the first two, and each
// test scripts the replies.
class FacebookManagerTest : public testsupport::sdk::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        fbLogins = 0;
        saveListener_.clear();
        fbListener_.clear();
        AppConfig::DEVICE_ID() = u"dev 1";
        game::common::CommonNew::FUID() = u"GP_en";
        // Puts the server's address into the chosen server's data as "fbURL". The address already
        // has a query, gid=3, so the login's own pairs must follow with an ampersand.
        testsupport::chooseServer(R"("fbURL":")" + server.url("fb/login?gid=3") + "\"");
    }
    // The launcher's login: started, the panel answering "save_Servre", the button pressed.
    void launcherLogin() {
        const auto& fb = FacebookManager::getInstance();
        fb->start(rt::Stage::getInstance());
        // Plays the part of the server panel: the save request is answered at once. It is attached
        // before the button click below, which sets the login going.
        saveListener_.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain"), FacebookConfig::SAVE_SERVER,
                          [](rt::Event&) { post(u"AppMain", FacebookConfig::SAVE_SERVER_COMPLETE); });
        fbListener_.add(*fb, FacebookManager::LOGIN_COMPLETE, [this](rt::Event&) { ++fbLogins; });
        post(u"AppMain", FacebookConfig::FACEBOOK_LOGINBTN_CLICK);
        advance(1);
        advance(1);
    }
    bool debugged(const std::string& text) const { return std::find(debugs.begin(), debugs.end(), text) != debugs.end(); }
    // A text that was never logged gives the size of the list, an index larger than that of every
    // logged line.
    std::ptrdiff_t indexOf(const std::string& text) const {
        return std::find(debugs.begin(), debugs.end(), text) - debugs.begin();
    }

    testsupport::HttpTestServer server;
    int fbLogins = 0;
    rt::Connections saveListener_, fbListener_;
};

TEST_F(FacebookManagerTest, TheSessionStepsOnBothPaths) {
    // Each row scripts the session reply and the graph reply, then states how far the login gets:
    // meRequested when "/me" is asked for, gotId when an id comes out of the answer.
    struct Case {
        const char* name;
        bool sessionOpen;
        const char* session;
        const char* graph;
        std::vector<std::string> debugsInOrder;
        bool meRequested;
        bool gotId;
    } cases[] = {
        {"cancelled", false, R"({"success": false, "userCancelled": true, "error": null})", "",
         {"facebookHandel:Cancelled.", "Login failed : Cancelled."}, false, false},
        {"success without error text", false, R"({"success": true, "userCancelled": false, "error": null})",
         R"({"id": "100001234567890"})", {"facebookHandel:Error : null", "Successfully logged in.",
                                          "Request /me sent. Waiting response...", "Request  passport. Waiting response..."},
         true, true},
        {"failure with error text", false, R"({"success": false, "userCancelled": false, "error": "boom"})", "",
         {"facebookHandel:Error : boom", "Login failed : Error : boom"}, false, false},
        {"session already open", true, "", R"({"id": "100001234567890"})",
         {"isFacebookSessionOpen|true", "Request /me sent. Waiting response..."}, true, true},
        {"empty graph reply", true, "", "", {"facebook data error! try again..."}, true, false},
        {"null graph reply", true, "", "null", {"facebook data error! try again..."}, true, false},
    };
    // Every case runs for both logins, as they are expected to log the same steps in the same
    // order.
    for (bool launcher : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(launcher ? "launcher: " : "passport: ") + c.name);
            restart("AND 4.4");
            server.setFallback(HttpReply::text(R"({"sid": "SID-FB"})"));
            // The server lives on through all passes and its count keeps growing, so a pass can
            // only be judged by the difference.
            const std::size_t requestsBefore = server.requestCount();
            FacebookStandIn sdk;
            sdk.sessionOpen = c.sessionOpen;
            sdk.session = c.session;
            sdk.graph = c.graph;
            std::string completed;
            if (launcher) {
                launcherLogin();
            } else {
                FacebookManagerNew::getInstance()->start(u"300000000000003",
                                                         [&](const rt::String& id) { completed = id.toUtf8(); });
                advance(1);
                advance(1);
            }
            // Each text must come before the next. A missing one has the largest index and fails
            // as the left side, but the last is never on the left, so it is looked up by itself
            // below.
            for (std::size_t i = 0; i + 1 < c.debugsInOrder.size(); ++i)
                EXPECT_LT(indexOf(c.debugsInOrder[i]), indexOf(c.debugsInOrder[i + 1])) << c.debugsInOrder[i];
            EXPECT_TRUE(debugged(c.debugsInOrder.back())) << c.debugsInOrder.back();
            // An open session is used as it is; the SDK is asked to open one only when there is
            // none.
            EXPECT_EQ(sdk.callsOf("openSessionWithPermissions").size(), c.sessionOpen ? 0u : 1u);
            if (!c.sessionOpen) { EXPECT_EQ(sdk.callsOf("openSessionWithPermissions")[0], "[]"); }  // nothing beyond the login's own
            EXPECT_EQ(sdk.callsOf("requestWithGraphPath").size(), c.meRequested ? 1u : 0u);
            if (c.meRequested) { EXPECT_EQ(sdk.callsOf("requestWithGraphPath")[0], "me,{},GET"); }
            ASSERT_FALSE(showInits.empty());
            // The loading clip is shown first in every case, whatever the outcome.
            EXPECT_TRUE(showInits.front());
            if (!c.gotId) {
                // A failed session hides the loading clip on the launcher and shows it for the passport SDK;
                // an empty reply hides it on both.
                const bool failedSession = !c.meRequested;
                // For "cancelled" no "/me" was sent, so the last state is false on the launcher
                // and true for the passport SDK. For "empty graph reply" it was sent, so both end
                // with false.
                EXPECT_EQ(showInits.back(), failedSession && !launcher);
            }
            // The login must put nothing on the clipboard.
            EXPECT_TRUE(rt::Clipboard::getInstance()->record().empty());
            // Without an id the callback has left the text empty.
            if (!launcher) { EXPECT_EQ(completed, c.gotId ? "100001234567890" : ""); }
            if (launcher) {
                if (c.gotId) {
                    // Only the launcher goes on to fetch a session id over the web, so the test
                    // has to wait for that reply.
                    ASSERT_TRUE(runUntil([&] { return fbLogins > 0; }));
                    EXPECT_EQ(AppConfig::appSid(), u"SID-FB");
                    EXPECT_EQ(FacebookConfig::facebook_id(), u"100001234567890");
                    EXPECT_FALSE(showInits.back());
                } else {
                    // Without a Facebook id no request may be sent for a session id.
                    EXPECT_EQ(server.requestCount(), requestsBefore);
                }
            }
        }
    }
}

TEST_F(FacebookManagerTest, TheSessionIdRequestsAddressAndItsFailures) {
    // The pairs in order after fbURL, every value percent-encoded.
    AppConfig::APP_INSIDE_VERSION_NUMBER() = u"1.2&3";
    // The space in "1 2" becomes %20 and the ampersand in "1.2&3" becomes %26; left as it was,
    // that ampersand would split the version into two pairs.
    EXPECT_EQ(FacebookManager::sidAddress(u"http://h/fb?gid=3", u"1 2", 5),
              u"http://h/fb?gid=3&id=1%202&tmp=5&deviceID=dev%201&fuid=GP_en&os=" +
                  rt::URLVariables::encodeComponent(AppConfig::os()) + u"&ver=1.2%263");

    // The first three replies arrive but give no usable sid, and share one error text. The last
    // never arrives and takes the road of a failed request.
    struct Case {
        const char* name;
        HttpReply reply;
        const char* debugStart;
    } cases[] = {
        {"not JSON", HttpReply::text("<html>"), "fid获取sid解析服务器数据出错:"},
        {"no sid", HttpReply::text(R"({"uid": 4})"), "fid获取sid解析服务器数据出错:"},
        {"empty sid", HttpReply::text(R"({"sid": ""})"), "fid获取sid解析服务器数据出错:"},
        {"transport failure", HttpReply::closeBeforeHeaders(), "errorHandler:"},
    };
    // Not const, because the reply is moved out of the row below.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart("AND 4.4");
        server.enqueue("fb/login", std::move(c.reply));
        FacebookStandIn sdk;
        // With the session open already, the login goes straight to "/me" and on to the web
        // request, which is what this test is about.
        sdk.sessionOpen = true;
        launcherLogin();
        ASSERT_TRUE(runUntil([&] {
            return std::any_of(debugs.begin(), debugs.end(),
                               [&](const std::string& d) { return d.rfind(c.debugStart, 0) == 0; });
        }));
        // No failure may report a completed login, and the loading clip has to be hidden so that
        // the player can try again.
        EXPECT_EQ(fbLogins, 0);
        EXPECT_FALSE(showInits.back());
    }
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The last request belongs to the transport failure: it was received and recorded before the
    // connection closed.
    EXPECT_EQ(requests.back().method, "GET");
    EXPECT_EQ(requests.back().param("gid"), "3");
    EXPECT_EQ(requests.back().param("id"), "100001234567890");
    EXPECT_EQ(requests.back().param("deviceID"), "dev 1");
    // Pins the order of the pairs up to tmp. Its value is left out of the comparison.
    EXPECT_EQ(requests.back().query.find("gid=3&id=100001234567890&tmp="), 0u) << requests.back().query;
}

TEST_F(FacebookManagerTest, WithoutTheExtensionALoginIsNotAvailable) {
    launcherLogin();
    EXPECT_TRUE(debugged("Facebook not available"));
    // The loading clip is never shown when there is no extension to wait for.
    EXPECT_TRUE(showInits.empty());
    post(u"AppMain", FacebookConfig::LOGIN_OUT);  // nothing to close, nothing thrown
}

}  // namespace
