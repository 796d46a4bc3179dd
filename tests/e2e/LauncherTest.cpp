// The launcher road in process (client::Launch on the manual clock): the bundled content to the
// end of the file check (the listed files stored, nothing fetched on a second run), the dead ends of the road each ending in the launcher alert with a clear
// message and exit code 1 (nothing written), the headless player's retry, the launcher's
// texts in the bundled library, and the launcher's command-line settings.
#include <gtest/gtest.h>

#include <fstream>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/AppLanguageIndex.h"
#include "game/app/AppMain.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/utils/HashMap.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/EventLoop.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/Singletons.h"
#include "support/HttpTestServer.h"
#include "support/LocalServer.h"
#include "rt/NativeApplication.h"
#include "rt/Navigate.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using client::Launch;
using client::Settings;
using game::app::AppMain;

// A placeholder signing key, the same for the client and the local platform service.
constexpr const char* kSignKey = "E2EPLACE";

// Fixture for tests that take the launcher through its start-up without a window. A test builds
// its Settings with settingsFor, breaks or changes what it needs, hands output() to a Launch and
// calls run, then reads launch.summary() and the state the client left in AppConfig, CommonNew and
// the storage folder. That state outlives a Launch, so tests that start several launches reset the
// singletons, install a new manual loop and point the roots again, in that order, between them.
class LauncherTest : public StorageFixture {
protected:
    // The result is a plain value that each test alters before giving it to a Launch. It leaves
    // platformUrl and alert at their defaults, so a test whose road reaches the network sets
    // platformUrl itself.
    Settings settingsFor(const fs::path& content) const {
        Settings s;
        s.contentDir = content.string();
        s.storageDir = storageRoot().string();
        s.deviceId = "e2e-device";
        s.language = "en";
        s.loginSignKey = kSignKey;
        s.until = "fileCheck";  // the launcher's own road (BootTest goes on)
        return s;
    }
    // A content folder of the launcher's own files.
    fs::path launcherContent() const {
        const fs::path dir = tempRoot() / "content";
        fs::create_directories(dir);
        // overwrite_existing matters when one test calls this repeatedly: a file that the previous
        // call's user removed or replaced is put back, so each caller starts from a whole folder.
        for (const char* f : {"AppMain.swf", "InitLoading.swf", "application.xml", "asfuid"})
            fs::copy_file(testsupport::bundledContent() / f, dir / f, fs::copy_options::overwrite_existing);
        return dir;
    }
    // Runs a launch until it finishes (at most a minute of manual time), polling the network
    // between the steps of the clock.
    void run(Launch& launch) {
        // The sink is set before start() so that lines traced during the start itself are
        // collected too.
        game::utils::Log::setTraceSink([this](const rt::String& l) { lines.push_back(l.toUtf8()); });
        launch.start();
        // 600 is the limit of clock steps. A launch that is still running then is not reported
        // from here, so callers assert launch.finished() before they read the summary.
        settleNetwork([&] { return launch.finished(); }, 600);
    }
    // Counts regular files at any depth, folders left out. A folder that does not exist counts as
    // 0, so "nothing written" holds whether or not the client created the folder.
    std::size_t filesIn(const fs::path& dir) const {
        std::size_t n = 0;
        if (fs::exists(dir))
            for (const auto& e : fs::recursive_directory_iterator(dir)) n += e.is_regular_file();
        return n;
    }
    // Everything the client says, in order of arrival: the trace sink and both callbacks of
    // output() append here. It grows over all launches of one test unless the test clears it.
    std::vector<std::string> lines;
    Launch::Output output() {
        // Both output channels go to the same list, so a check over lines covers them together.
        return {[this](const std::string& l) { lines.push_back(l); }, [this](const std::string& l) { lines.push_back(l); }};
    }
};

// The good road from start to the end of the file check, followed by checks of what each stage
// left behind: milestones, login, channel and version values, and the region request as the server
// received it.
TEST_F(LauncherTest, TheBundledContentReachesTheEndOfTheFileCheck) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent(), .loginSignKey = kSignKey});
    Settings s = settingsFor(testsupport::bundledContent());
    s.platformUrl = server.platformUrl();
    // The space and the ampersand make this id a check of the query's escaping: sent raw, the "&"
    // would cut the value and start another parameter. The server must get it back whole, which is
    // compared below.
    s.deviceId = "e2e device & co";
    // Set before the launch so that the later check can tell a login that clears the switch from a
    // switch that was never set.
    game::common::AppConfig::setForcedSwitch(true);  // a log-out of an earlier run
    Launch launch(s, output());
    run(launch);
    ASSERT_TRUE(launch.finished());
    const auto& sum = launch.summary();
    EXPECT_TRUE(sum.ok) << sum.error;
    EXPECT_EQ(launch.exitCode(), 0);
    EXPECT_EQ(sum.state, "bootLoader");
    // Relies on milestoneNames() being in road order: every name up to and including "fileCheck"
    // must have been reached, and the loop stops there because the settings end the run at that
    // point.
    for (const auto& m : Launch::milestoneNames()) {
        EXPECT_TRUE(sum.reached(m)) << m;
        if (m == "fileCheck") break;
    }
    // The state is already "bootLoader" while the milestone of that name is not reached: the run
    // stands at the entrance of that stage and has not gone through it.
    EXPECT_FALSE(sum.reached("bootLoader"));
    // The web login: one signed request to the platform's login page, whose return address gave
    // the session id; neither it nor the signing key is in any line of the run.
    EXPECT_EQ(server.signedLogins(), 1u);
    // The emptiness check has to come first. An empty string is found at position 0 of any line,
    // so without a session id the search below would fail for every line and hide the real cause.
    const std::string sid = game::common::AppConfig::appSid().toUtf8();
    ASSERT_FALSE(sid.empty());
    for (const auto& l : lines) {
        EXPECT_EQ(l.find(sid), std::string::npos) << l;
        EXPECT_EQ(l.find(kSignKey), std::string::npos) << l;
    }
    // The launcher's own debug lines are held by AppMain, apart from the collected output, so they
    // are searched separately.
    for (const auto& l : launch.appMain()->debugLines()) {
        EXPECT_EQ(l.toUtf8().find(sid), std::string::npos) << l.toUtf8();
        EXPECT_EQ(l.toUtf8().find(kSignKey), std::string::npos) << l.toUtf8();
    }
    EXPECT_FALSE(game::common::AppConfig::getForcedSwitch()) << "cleared by the login";
    EXPECT_EQ(game::common::AppConfig::APP_NEW_VERSION_NUMBER(), u"1.0.0");
    EXPECT_EQ(sum.alerts, 0);
    EXPECT_EQ(game::common::CommonNew::FUID(), u"test");
    EXPECT_EQ(game::common::AppConfig::APP_INSIDE_VERSION_NUMBER(), u"1.0.0");
    ASSERT_TRUE(launch.appMain()->initMc());
    EXPECT_EQ(launch.appMain()->initMc()->numChildren(), 2);

    // The region list was asked for once, with the device's values in their order; the
    // preselected server of a release run is the recommended one (type 1), whose addresses the
    // login button copied.
    const auto queries = server.regionQueries();
    ASSERT_EQ(queries.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : queries[0]) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"tmp", "deviceID", "fuid", "os", "ver", "system", "fbl", "cpu",
                                              "memory", "language"}));
    // The positions follow the key order compared above, counted from 0: 1 is deviceID, 2 is fuid
    // and 9 is language. A change to the order of the parameters needs these indexes changed too.
    EXPECT_EQ(queries[0][1].second, "e2e device & co");
    EXPECT_EQ(queries[0][2].second, "test");
    EXPECT_EQ(queries[0][9].second, "en");
    EXPECT_EQ(game::common::AppConfig::appServerURL().toUtf8(), server.gameUrl());
    EXPECT_EQ(game::common::AppConfig::cdn().toUtf8(), server.contentUrl());
    EXPECT_FALSE(game::common::AppConfig::isTestServer());
    EXPECT_EQ(game::common::AppConfig::regionalList()->length(), 2);
}

// Two launches share one server and one storage folder. The first must fetch the kept files, the
// second must find them in storage; the stored bytes and the stored list are compared after both.
TEST_F(LauncherTest, TheFileCheckStoresTheListedFilesAndASecondRunFetchesNothing) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent(), .loginSignKey = kSignKey});
    const fs::path local = storageRoot() / "files";
    // The kept entries of the bundled list for English, in its order.
    std::vector<std::string> kept;
    pugi::xml_document version;
    ASSERT_TRUE(version.load_file((testsupport::bundledContent() / "Version.xml").c_str()));
    for (auto item : version.document_element().children("item")) {
        const std::string url = item.attribute("url").value();
        // An entry is kept if its url contains one of these pieces. The break keeps a url that
        // matches two of them from being added twice, and walking the list in file order gives the
        // order the later comparisons expect.
        for (const char* kind : {"high.mp3", "assets/language/en", "img/world/bigWorld", "img/seaBg/", "img/fight/", "img/story/"})
            if (url.find(kind) != std::string::npos) {
                kept.push_back(url);
                break;
            }
    }
    // Pins the size of the expected list, so that a changed Version.xml or a filter that matches
    // too little stops the test here instead of leaving the comparisons with less to compare.
    ASSERT_EQ(kept.size(), 9u);
    // The kept files requested since request number from, in request order. Other content requests
    // are dropped, while a file asked for twice appears twice and so fails the comparison.
    auto fetched = [&](std::size_t from) {
        std::vector<std::string> out;
        const auto paths = server.contentRequests();
        for (std::size_t i = from; i < paths.size(); ++i)
            if (std::find(kept.begin(), kept.end(), paths[i]) != kept.end()) out.push_back(paths[i]);
        return out;
    };
    for (int runNo = 1; runNo <= 2; ++runNo) {
        SCOPED_TRACE(runNo);
        // The server's request log runs on over both launches, so its length before each launch
        // marks where that launch's own requests begin.
        const std::size_t before = server.contentRequests().size();
        {
            // The launch lives in an inner scope so that it is destroyed before the singletons are
            // reset at the end of the loop body.
            Settings s = settingsFor(testsupport::bundledContent());
            s.platformUrl = server.platformUrl();
            Launch launch(s, output());
            run(launch);
            ASSERT_TRUE(launch.finished());
            EXPECT_TRUE(launch.summary().ok) << launch.summary().error;
            EXPECT_TRUE(launch.summary().reached("fileCheck"));
            EXPECT_EQ(launch.summary().state, "bootLoader");
        }
        // The comparison is exact: the first run fetches each kept file once and in list order,
        // the second fetches none of them.
        EXPECT_EQ(fetched(before), runNo == 1 ? kept : std::vector<std::string>{});
        for (const auto& url : kept) {
            SCOPED_TRACE(url);
            // Stored files do not simply keep their url as a path; storageName gives the name
            // under the storage folder, and the test uses the client's own function to find them.
            const fs::path file = local / game::common::AppFileManager::storageName(rt::String::fromUtf8(url)).toUtf8();
            EXPECT_EQ(testsupport::readFileBytes(file), testsupport::readFileBytes(testsupport::bundledContent() / url));
        }
        // The client writes its own Version.xml, which must list just the kept entries in the same
        // order, not the whole bundled list.
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file((local / "Version.xml").c_str()));
        EXPECT_STREQ(list.document_element().name(), "update");
        std::vector<std::string> listed;
        for (auto item : list.document_element().children("item")) listed.push_back(item.attribute("url").value());
        EXPECT_EQ(listed, kept);
        // A new run of the client over the same folders.
        rt::Singletons::reset();
        // The new loop and the roots come after the reset, since the next launch needs both. The
        // storage folder keeps its files, which is what lets the second run fetch nothing.
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
    }
}

// A newer version offered by the server stops the road at the version check. The default alert
// answer is not involved in the outcome checked here: the notice leads to one page opened in the
// browser.
TEST_F(LauncherTest, ANewClientVersionShowsTheNoticeAndOkOpensTheUpdatePage) {
    const fs::path content = tempRoot() / "content";
    // The whole content is copied because the version file is about to be changed and the bundled
    // folder is shared by other tests.
    fs::copy(testsupport::bundledContent(), content, fs::copy_options::recursive);
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the server or the client can read it.
        std::ofstream(content / "app" / "veren.txt", std::ios::trunc) << "9.9.9|1\n";
    }
    testsupport::LocalServer server({.contentDir = content, .loginSignKey = kSignKey});
    Settings s = settingsFor(content);
    s.platformUrl = server.platformUrl();
    Launch launch(s, output());
    run(launch);
    ASSERT_TRUE(launch.finished());
    EXPECT_FALSE(launch.summary().ok);
    EXPECT_EQ(launch.summary().error, "a new client version is required: 9.9.9");
    EXPECT_EQ(launch.summary().state, "versionCheck");
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_TRUE(rt::Navigation::records()[0].url.startsWith(rt::String::fromUtf8(server.platformUrl() + "update?")));
    // Opening the page does not end the client by itself. The exit is requested only once the
    // application is deactivated, and with code 0 although the summary is not ok.
    const auto& app = rt::NativeApplication::getInstance();
    EXPECT_FALSE(app->exitRequested());
    app->deactivate();
    EXPECT_TRUE(app->exitRequested());
    EXPECT_EQ(app->exitCode(), 0);
}

// The key is needed only at the login, so the road still gets as far as "serverChosen". The server
// keeps its key; only the client's is emptied.
TEST_F(LauncherTest, WithoutASigningKeyTheWebLoginSaysSoAndSendsNothing) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent(), .loginSignKey = kSignKey});
    Settings s = settingsFor(testsupport::bundledContent());
    s.platformUrl = server.platformUrl();
    s.loginSignKey = "";
    Launch launch(s, output());
    run(launch);
    ASSERT_TRUE(launch.finished());
    EXPECT_FALSE(launch.summary().ok);
    EXPECT_NE(launch.summary().error.find("signing key is not set"), std::string::npos) << launch.summary().error;
    EXPECT_EQ(server.signedLogins(), 0u);
    EXPECT_TRUE(launch.summary().reached("serverChosen"));
    EXPECT_FALSE(launch.summary().reached("login"));
}

TEST_F(LauncherTest, ThePlayerPicksAServerThroughTheListAndTypesItsName) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent(), .loginSignKey = kSignKey});
    // Each row is a fresh client against the same server, but the rows are not independent: the
    // row with no typed name expects "captain", which an earlier row submitted, so their order
    // matters.
    struct Case {
        double server;
        bool debug;
        const char* user;
        bool ok;
        const char* errorHas;
        const char* userName;  // AppConfig::appUserName after the submit
    } cases[] = {
        {2, true, "captain", true, "", "captain"},       // the test region's server without login
        {2, false, "captain", false, "not listed", ""},  // a release run does not list it
        {1, false, "", true, "", "captain"},             // no name typed: the stored one stays
        {99, true, "", false, "not listed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        Settings s = settingsFor(testsupport::bundledContent());
        s.platformUrl = server.platformUrl();
        s.server = c.server;
        s.debug = c.debug;
        s.user = c.user;
        Launch launch(s, output());
        run(launch);
        ASSERT_TRUE(launch.finished());
        EXPECT_EQ(launch.summary().ok, c.ok) << launch.summary().error;
        // For rows with an empty errorHas this holds for any text, because an empty string is
        // found at position 0. Their real check is the ok flag above.
        EXPECT_NE(launch.summary().error.find(c.errorHas), std::string::npos) << launch.summary().error;
        if (!c.ok) continue;
        EXPECT_EQ(launch.appMain()->selectPanel()->selectSevicID, c.server);
        EXPECT_EQ(game::common::AppConfig::appUserName().toUtf8(), c.userName);
        EXPECT_EQ(game::common::AppConfig::isTestServer(), c.server == 2);
    }
}

TEST_F(LauncherTest, AnUnanswerableRegionListEndsInTheRetryAlert) {
    Settings s = settingsFor(testsupport::bundledContent());
    // A local port that refuses connections makes the request fail without a server. The alert
    // setting stays at its default "quit", so the first alert ends the run and the count is 1.
    s.platformUrl = "http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::refusedPort()) + "/";
    Launch launch(s, output());
    run(launch);
    ASSERT_TRUE(launch.finished()) << testing::PrintToString(lines);
    EXPECT_FALSE(launch.summary().ok);
    EXPECT_EQ(launch.summary().alerts, 1);
    EXPECT_TRUE(launch.summary().reached("enterMovie"));
    EXPECT_FALSE(launch.summary().reached("regions"));
    EXPECT_FALSE(launch.summary().error.empty());
}

TEST_F(LauncherTest, EachDeadEndEndsInTheAlertAndExitOne) {
    // Each row breaks one file of a fresh content folder and names how far the road gets. No row
    // goes beyond "sdk", which is before the region list, so no server is started.
    struct Case {
        const char* name;
        void (*breakIt)(const fs::path& content);
        const char* reached;  // the last milestone reached ("" : none)
        const char* messageHas;
    } cases[] = {
        {"no channel file", [](const fs::path& c) { fs::remove(c / "asfuid"); }, "",
         "The channel file \"asfuid\" cannot be read"},
        {"no initial loading movie", [](const fs::path& c) { fs::remove(c / "InitLoading.swf"); }, "sdk",
         "\"InitLoading.swf\" cannot be loaded: Error #2035"},
        {"no MCLoading",
         [](const fs::path& c) {
             // A readable library with one symbol, so the load itself succeeds and the failure
             // comes from looking up "MCLoading". This is a different dead end from the row where
             // the file is gone.
             testsupport::writeFileBytes(c / "InitLoading.swf",
                                         R"({"format": "symbol-catalogue/1", "library": "InitLoading", "root": null,
                                             "symbols": [{"name": "init_effect_fla.MainTimeline", "kind": "MovieClip"}]})");
         },
         "sdk", "has no \"MCLoading\""},
        {"no launcher library", [](const fs::path& c) { fs::remove(c / "AppMain.swf"); }, "sdk",
         "\"AppMain.swf\" cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        // Rebuilt for every row, which undoes the damage of the row before: the missing asfuid of
        // the first row, for instance, is back for the second.
        const fs::path content = launcherContent();
        c.breakIt(content);
        lines.clear();
        Launch launch(settingsFor(content), output());
        run(launch);
        ASSERT_TRUE(launch.finished());
        const auto& sum = launch.summary();
        EXPECT_FALSE(sum.ok);
        EXPECT_EQ(launch.exitCode(), 1);
        EXPECT_NE(sum.error.find(c.messageHas), std::string::npos) << sum.error;
        EXPECT_EQ(sum.alerts, 1);
        // A run that stops before its first milestone has an empty list, and back() on that would
        // be undefined; "" stands for this case and matches the table.
        const std::string last = sum.milestones.empty() ? "" : sum.milestones.back().first;
        EXPECT_EQ(last, c.reached);
        EXPECT_EQ(filesIn(storageRoot()), 0u) << "nothing written";
    }
}

// The file stays missing, so each retry meets the same failure: two alerts are answered with a
// retry and the third ends the run with exit code 1.
TEST_F(LauncherTest, RetryOnALastingFailureQuitsAtTheThirdAlert) {
    const fs::path content = launcherContent();
    fs::remove(content / "asfuid");
    Settings s = settingsFor(content);
    s.alert = "retry";
    Launch launch(s, output());
    run(launch);
    ASSERT_TRUE(launch.finished());
    EXPECT_EQ(launch.exitCode(), 1);
    EXPECT_EQ(launch.summary().alerts, 3);
    EXPECT_NE(launch.summary().error.find("asfuid"), std::string::npos);
}

// Works on the launcher library alone, without a Launch: it defines the library in the symbol
// registry and asks the text index for each key, then plays the enter movie from the same library.
TEST_F(LauncherTest, TheLauncherTextsOfEveryKeyInEnglishAndSimplifiedChinese) {
    const char16_t* keys[] = {u"checkServerList", u"btn1",   u"loadOK",  u"gameTitle", u"loadokmassage", u"ifinstall",
                              u"install",         u"update", u"resload", u"leftPart",  u"sped"};
    for (const char16_t* language : {u"en", u"zh_cn"}) {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        // The reset above means the registry has to be installed and the library defined again for
        // each language, before the first text is looked up.
        assets::SymbolRegistry::install();
        assets::SymbolRegistry::getInstance()->defineLibrary(
            u"AppMain", u"AppMain.swf", testsupport::readFileBytes(testsupport::bundledContent() / "AppMain.swf"));
        game::common::CommonNew::setLanguage(language);
        for (const char16_t* key : keys) {
            const rt::String text = game::app::AppLanguageIndex::getInstance()->getLanguageMcByKey(key);
            EXPECT_FALSE(text.isEmpty()) << rt::String(key).toUtf8();
            // rfind with start 0 can match only at the beginning, so this refuses texts that start
            // with "error:" and allows the word further in.
            EXPECT_NE(text.toUtf8().rfind("error:", 0), 0u) << rt::String(key).toUtf8();
        }
        EXPECT_TRUE(game::app::AppLanguageIndex::getInstance()->getAppAlertCopyInfoPanel());
    }
    // The enter movie ends on its 60th frame with "PLAY_COMPLETE".
    auto movie = rt::as<rt::MovieClip>(game::common::AppConfig::getAppInstance(u"com.wyb.EnterMovie"));
    ASSERT_TRUE(movie);
    int completes = 0;
    movie->addEventListener(u"PLAY_COMPLETE", [&](rt::Event&) { ++completes; });
    rt::Stage::getInstance()->addChild(movie);
    // Time for 100 frames at the loop's own rate, for example 2000 ms at 50 frames a second. Going
    // 40 frames past the end shows that the movie stays on frame 60 and sends its event just once.
    advance(100 * 1000.0 / rt::EventLoop::current().frameRate());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(movie->currentFrame(), 60);
    for (const char16_t* logo : {u"logojp", u"logozh_cn", u"logoen", u"logozh_tw"})
        EXPECT_TRUE(movie->getChildByName(logo)) << rt::String(logo).toUtf8();
}

// parseSettings returns an error text, or nothing when the arguments are accepted. The refused
// rows cover a missing height, a zero width, non-numbers, an unknown alert answer, and a server
// number that is zero or fractional.
TEST(LauncherSettings, ScreenDeviceIdAndAlert) {
    struct Case {
        std::vector<std::string> args;
        const char* errorHas;  // "" : accepted
    } cases[] = {
        {{"--screen", "2048x1536", "--device-id", "abc", "--alert", "retry", "--server", "7", "--user", "ann",
          "--create-role", "Tester", "--debug"},
         ""},
        {{"--screen", "2048"}, "--screen"},
        {{"--screen", "0x640"}, "--screen"},
        {{"--screen", "axb"}, "--screen"},
        {{"--alert", "ok"}, "--alert"},
        {{"--server", "0"}, "--server"},
        {{"--server", "1.5"}, "--server"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args[0] + " " + k.args[1]);
        Settings s;
        const auto err = client::parseSettings(k.args, s);
        // All accepted rows are compared with the same fixed values, so another accepted row would
        // need these arguments or its own expectations.
        if (!*k.errorHas) {
            ASSERT_FALSE(err) << *err;
            EXPECT_EQ(s.screenWidth, 2048);
            EXPECT_EQ(s.screenHeight, 1536);
            EXPECT_EQ(s.deviceId, "abc");
            EXPECT_EQ(s.alert, "retry");
            EXPECT_EQ(s.server, 7);
            EXPECT_EQ(s.user, "ann");
            EXPECT_EQ(s.createRole, "Tester");
            EXPECT_TRUE(s.debug);
        } else {
            ASSERT_TRUE(err);
            // The message must name the option at fault, so that the user can tell which argument
            // was refused.
            EXPECT_NE(err->find(k.errorHas), std::string::npos) << *err;
        }
    }
    Settings defaults;
    EXPECT_EQ(defaults.screenWidth, 1136);
    EXPECT_EQ(defaults.screenHeight, 640);
    EXPECT_EQ(defaults.alert, "quit");
}

// The command line wins over the environment, either works alone, and with neither the key is
// empty.
TEST(LauncherSettings, TheLoginSigningKeyFromTheEnvironmentOrTheCommandLine) {
    struct Case {
        const char* env;  // nullptr: unset
        std::vector<std::string> args;
        const char* key;
    } cases[] = {
        {nullptr, {}, ""},
        {"ENVKEYAB", {}, "ENVKEYAB"},
        {"ENVKEYAB", {"--login-sign-key", "ARGKEYCD"}, "ARGKEYCD"},
        {nullptr, {"--login-sign-key", "ARGKEYCD"}, "ARGKEYCD"},
    };
    for (const auto& k : cases) {
        // Each row sets or removes the variable explicitly, so neither the previous row nor the
        // shell that runs the tests can decide the result. The final 1 makes setenv replace an
        // existing value.
        if (k.env) ::setenv("NAVAL_LOGIN_SIGN_KEY", k.env, 1);
        else ::unsetenv("NAVAL_LOGIN_SIGN_KEY");
        Settings s;
        EXPECT_FALSE(client::parseSettings(k.args, s));
        EXPECT_EQ(s.loginSignKey, k.key);
    }
    ::unsetenv("NAVAL_LOGIN_SIGN_KEY");
    // An option at the end of the line without its value is an error, not an empty key.
    Settings s;
    EXPECT_TRUE(client::parseSettings({"--login-sign-key"}, s));
}

}  // namespace
