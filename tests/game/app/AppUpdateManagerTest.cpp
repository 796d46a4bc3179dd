// The client version check: the verdict of version texts, the file by language and channel,
// and the whole check against a loopback content server (pass, the notice and its OK, the
// test-server skip, the alert of a failed or malformed fetch and its retry).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppAlertCopyInfoPanel.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppUpdateManager.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/NativeApplication.h"
#include "rt/Navigate.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/HttpTestServer.h"
#include "support/LauncherChoice.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppUpdateManager;
using game::common::AppConfig;
using game::common::CommonNew;
using testsupport::HttpReply;
using Verdict = AppUpdateManager::Verdict;

// Runs the version check against a loopback server and counts its outcomes: passes for a completed
// check, debug for the lines sent on "AppDebug", and the notice or alert looked up where needed.
// The installed version is 1.0.0, so the server's reply alone decides the outcome. The last test
// calls SetUp and TearDown itself for each row, so both must bear being repeated.
class AppUpdateManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        CommonNew::setLanguage(u"en");
        CommonNew::FUID() = u"test";
        AppConfig::APP_INSIDE_VERSION_NUMBER() = u"1.0.0";
        // The version file's name is appended to this address, so "app/veren.txt" is requested
        // from the test server as "/app/veren.txt".
        AppConfig::cdn() = rt::String::fromUtf8(server.url("/"));
        AppConfig::updateURL() = u"http://update.example/page";
        // The home address holds "&", "<" and ">" on purpose: unescaped, they would break the
        // notice's HTML text.
        testsupport::chooseServer("", R"("homeURL":"http://home.example/?a=1&b=<2>")");
        game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(u"AppDebug", [this](rt::Event& e) {
            debug.push_back(rt::toString(static_cast<game::mvc::control::MvcEvent&>(e).data).toUtf8());
        });
        AppUpdateManager::getInstance()->addEventListener(AppUpdateManager::UPDATE_COMPLETE, [this](rt::Event&) { ++passes; });
    }
    void TearDown() override {
        // The notice is taken off its parent before the base class cleans up; in tests where none
        // was opened, there is nothing to do.
        if (auto p = game::app::AppAlertCopyInfoPanel::existing(); p && p->parent()) p->parent()->removeChild(p);
        SymbolFixture::TearDown();
    }
    // Runs the check until something answered.
    void check() {
        // The wait ends at the first of three answers: a pass, the notice or a showing alert. A
        // test must therefore still check which one came, as check() itself does not say.
        AppUpdateManager::getInstance()->startUpdate(rt::Stage::getInstance());
        runUntil([&] {
            auto alert = AppUpdateManager::getInstance()->alert();
            return passes > 0 || game::app::AppAlertCopyInfoPanel::existing() || (alert && alert->showing());
        });
    }

    testsupport::HttpTestServer server;
    std::vector<std::string> debug;
    int passes = 0;
};

// The text is trimmed and split at "|". An update needs a version different from the installed one
// and a second field of exactly "1", so "1.2.4| 1" passes because of its space. Further fields are
// ignored, and a text without "|" is malformed and yields no version.
TEST_F(AppUpdateManagerTest, VersionTexts) {
    struct Row {
        const char16_t* text;
        Verdict verdict;
        const char16_t* newVer;
    } rows[] = {
        {u"1.2.3|1\n", Verdict::Pass, u"1.2.3"},        {u"1.2.4|0", Verdict::Pass, u"1.2.4"},
        {u"1.2.4|1", Verdict::Update, u"1.2.4"},        {u"1.2.4| 1", Verdict::Pass, u"1.2.4"},
        {u"1.2.4|1|x|y", Verdict::Update, u"1.2.4"},    {u"1.2.4", Verdict::Malformed, u""},
        {u"", Verdict::Malformed, u""},                 {u"1.0.0|1", Verdict::Update, u"1.0.0"},
        {u"1.10.0|1", Verdict::Update, u"1.10.0"},     {u" \t1.2.3|1\r\n\f", Verdict::Pass, u"1.2.3"},
    };
    for (const Row& r : rows) {
        rt::String newVer = u"";
        // The installed 1.2.3; "1.0.0|1" names an older one and "1.10.0" a newer: both differ.
        EXPECT_EQ(AppUpdateManager::judge(r.text, u"1.2.3", newVer), r.verdict) << rt::String(r.text).toUtf8();
        EXPECT_EQ(newVer, rt::String(r.newVer)) << rt::String(r.text).toUtf8();
    }
    rt::String v;
    // As text "1.10.0" sorts before "1.9.9", yet it is an update: the versions are compared for
    // being different, not for order.
    EXPECT_EQ(AppUpdateManager::judge(u"1.10.0|1", u"1.9.9", v), Verdict::Update);
}

// A channel with its own file wins over the language: "jp" with "91new" gives ver91, while "jp"
// with no channel gives verjp. "GP_en" and "zanver_tw" have no file of their own and fall back to
// the language, and "zh_cn" and "kr" share ver1.
TEST_F(AppUpdateManagerTest, FileByLanguageAndChannel) {
    struct Row {
        const char16_t* language;
        const char16_t* fuid;
        const char16_t* file;
    } rows[] = {
        {u"zh_cn", u"test", u"app/ver1.txt"},   {u"kr", u"mm", u"app/ver1.txt"},
        {u"en", u"test", u"app/veren.txt"},     {u"jp", u"", u"app/verjp.txt"},
        {u"zh_tw", u"zanver_tw", u"app/vertw.txt"}, {u"zh_tw", u"appleTw", u"app/verAppleTw.txt"},
        {u"en", u"360sj", u"app/ver360.txt"},   {u"jp", u"91new", u"app/ver91.txt"},
        {u"zh_cn", u"appleCn", u"app/verAppleCn.txt"}, {u"en", u"GP_online_tw", u"app/verOnlineTw.txt"},
        {u"en", u"GP_en", u"app/veren.txt"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AppUpdateManager::versionFileName(r.language, r.fuid), rt::String(r.file))
            << rt::String(r.language).toUtf8() << " " << rt::String(r.fuid).toUtf8();
}

TEST_F(AppUpdateManagerTest, TheInstalledVersionPasses) {
    // The flag asks for an update, but the version equals the installed one, so the check passes.
    server.setDefault("/app/veren.txt", HttpReply::text("1.0.0|1\n"));
    check();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(AppConfig::APP_NEW_VERSION_NUMBER(), u"1.0.0");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/app/veren.txt");
    EXPECT_FALSE(requests[0].query.empty()) << "the clock keeps caches from answering";
}

TEST_F(AppUpdateManagerTest, ANewVersionShowsTheNoticeAndOkOpensTheUpdatePage) {
    server.setDefault("/app/veren.txt", HttpReply::text("9.9.9|1"));
    check();
    EXPECT_EQ(passes, 0);
    auto notice = game::app::AppAlertCopyInfoPanel::existing();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->newCopyInforTxt()->text(), u"9.9.9");
    EXPECT_EQ(notice->downInfor()->text(), u"http://home.example/?a=1&b=<2>") << "the link text escaped, shown as it is";
    EXPECT_EQ(AppUpdateManager::homeLink(u"<b>x</b>&"), u"<font color='#ff0000'>&lt;b&gt;x&lt;/b&gt;&amp;</font>");
    notice->okBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The address is compared up to the "?" because a query is added to it.
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_TRUE(rt::Navigation::records()[0].url.startsWith(u"http://update.example/page?"));
    // OK opens the page but leaves the application running; it quits when the browser pushes it to
    // the background, which deactivate() plays here. Quitting at the click is what this line rules
    // out.
    EXPECT_FALSE(rt::NativeApplication::getInstance()->exitRequested());
    rt::NativeApplication::getInstance()->deactivate();
    EXPECT_TRUE(rt::NativeApplication::getInstance()->exitRequested());
    EXPECT_EQ(rt::NativeApplication::getInstance()->exitCode(), 0);
}

TEST_F(AppUpdateManagerTest, ATestServerSkipsTheCheck) {
    AppConfig::isTestServer() = true;
    // Called directly and not through check(), since the pass must come within the call, without
    // any waiting.
    AppUpdateManager::getInstance()->startUpdate(rt::Stage::getInstance());
    EXPECT_EQ(passes, 1);
    // Gives a request sent by mistake time to arrive before they are counted.
    advance(100);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AppUpdateManagerTest, AFailedOrMalformedFetchShowsTheAlertAndRetries) {
    struct Row {
        const char* name;
        HttpReply reply;
        const char* line;
    } rows[] = {{"malformed", HttpReply::text("1.2.4"), "versionError data:1.2.4"},
                {"missing", HttpReply::error(404), "error url:"}};
    for (const Row& r : rows) {
        // The reset drops the managers of the previous row, or of the framework's own SetUp, so
        // SetUp runs again to register the listeners on the new ones. The server is a member and
        // survives, which is why its reply is set anew for each row.
        rt::Singletons::reset();
        debug.clear();
        passes = 0;
        SetUp();
        server.setDefault("/app/veren.txt", r.reply);
        check();
        auto alert = AppUpdateManager::getInstance()->alert();
        ASSERT_TRUE(alert && alert->showing()) << r.name;
        bool found = false;
        // Matches the start of the line only, because the "error url:" line goes on with an
        // address that differs from run to run.
        for (const auto& d : debug) found = found || d.rfind(r.line, 0) == 0;
        EXPECT_TRUE(found) << r.name;
        EXPECT_EQ(passes, 0) << r.name;
        // The reply is mended before the click, so the retry has to fetch again to pass: an answer
        // remembered from the first fetch would show the alert once more.
        server.setDefault("/app/veren.txt", HttpReply::text("1.0.0|0"));
        rt::Stage::getInstance()->input().clickOn(u"launcherAlert.button1");
        EXPECT_TRUE(runUntil([&] { return passes == 1; })) << r.name << ": Retry checks again";
        TearDown();
    }
}

}  // namespace
