// The client's whole start-up in process on the manual clock (client::Launch: the launcher's
// road, the boot loader Main, the game initialiser GameMain and the sign-in), against the bundled
// local servers over the repository's content: the whole road to the summary (the wired client
// applying the scripted replies' common state to the model on the way), stops at milestones,
// and the failures of the road (missing and broken content, a game server that refuses, stays
// silent or answers nonsense), each ending in the launcher alert, quit with a clear error and
// exit code 1, and nothing written half.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstring>
#include <httplib.h>
#include <netinet/in.h>
#include <pugixml.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/SymbolCatalogue.h"
#include "e2e/BundledClient.h"
#include "support/ContentCopy.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/MapWheel.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SoundManagerExtends.h"
#include "game/controls/CreateRoleController.h"
#include "game/events/createRole/CreateRoleEvent.h"
#include "game/events/createRole/RepeatNameEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/debug/Debug.h"
#include "assets/SymbolRegistry.h"
#include "game/module/createRole/CreateRole.h"
#include "game/module/IWindow.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/net/Service.h"
#include "game/vo/main/FCMVO.h"
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/FCMView.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementItem.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "rt/Shape.h"
#include "game/module/gameUI/NoticeBoard.h"
#include "game/module/gameUI/HarborInforToolTip.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TextLink.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/components/GameLoader.h"
#include "rt/Bitmap.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/fleet/IFleet.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainCity/BuildingInfo.h"
#include "game/module/mainCity/BuildingItem.h"
#include "game/module/mainCity/MainCity.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "rt/Connections.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/display/GameTextField.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/MovieClip.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/module/fleet/FleetOpener.h"
#include "main/Launch.h"
#include "main/CreateRoleDriver.h"
#include "main/Settings.h"
#include "rt/Date.h"
#include "rt/EventLoop.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/JSON.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/String.h"
#include "support/ContentServer.h"
#include "support/HttpTestServer.h"
#include "support/LargeStaticData.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/ManualClockFixture.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"
#include "game/module/gameUI/cdList/StoryCD.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "assets/Symbols.h"
#include "game/components/ModalTransparency.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/ResultView.h"
#include "game/ui/GameButton.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/common/CommonNew.h"
#include "game/common/OpenerCall.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/result/FlyResultItemPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/net/ResultManager.h"
#include "rt/kit/ObjectPool.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/module/gameUI/ItemTipPanel.h"

namespace {

namespace fs = std::filesystem;
using client::Launch;
using client::LaunchSummary;
using client::Settings;
using testsupport::HttpReply;
using testsupport::HttpTestServer;
using testsupport::LocalServer;
using testsupport::bundledContent;
using testsupport::TempDir;
using testsupport::ContentCopy;


std::vector<std::string> milestoneNames() {
    std::vector<std::string> names;
    for (const auto& m : client::milestones()) names.push_back(m.name);
    return names;
}

std::vector<std::string> namesUpTo(const std::string& last) {
    std::vector<std::string> names;
    for (const auto& n : milestoneNames()) {
        names.push_back(n);
        if (n == last) break;
    }
    return names;
}

std::vector<std::string> reachedNames(const LaunchSummary& s) {
    std::vector<std::string> names;
    for (const auto& m : s.milestones) names.push_back(m.first);
    return names;
}

// The start-up libraries of the app build in language en, and the distinct symbols they and the
// launcher's own two libraries define.
const std::vector<std::string> kStartUpLibraries = testsupport::startUpLibraryFiles("en");
std::size_t startUpSymbols() {
    std::set<std::string> names;
    std::vector<std::string> files = {"AppMain.swf", "InitLoading.swf"};
    files.insert(files.end(), kStartUpLibraries.begin(), kStartUpLibraries.end());
    for (const std::string& lib : files)
        for (const auto& sym :
             assets::SymbolCatalogue::parse(testsupport::readFileBytes(bundledContent() / lib), rt::String::fromUtf8(lib)).symbols)
            if (!rt::getDefinitionByName(sym.name)) names.insert(sym.name.toUtf8());
    return names.size();
}

// A placeholder signing key, the same for the client and the local platform service.
constexpr const char* kSignKey = "E2EPLACE";

LocalServer::Options bundledOptions() {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    o.loginSignKey = kSignKey;
    return o;
}


// What the storage folder holds is whole: every store a complete JSON file, the file check's
// downloads in the "files" folder, no temporary or set-aside file.
void expectNothingWrittenHalf(const fs::path& storage) {
    if (!fs::exists(storage)) return;
    for (const auto& e : fs::recursive_directory_iterator(storage)) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(e.path().string());
        EXPECT_FALSE(e.path().filename().string().ends_with("%")) << "a temporary file";
        if (e.path().parent_path().filename() == "files") continue;
        EXPECT_EQ(e.path().extension(), ".json");
        EXPECT_NO_THROW(rt::JSON::parse(rt::String::fromUtf8(testsupport::readFileBytes(e.path()))));
    }
}

// A loopback port that refuses connections.
int refusingPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);  // bound, never listened: nothing answers there now
    return ntohs(a.sin_port);
}

struct Outcome {
    LaunchSummary summary;
    int exitCode = -1;
    std::vector<std::string> progress;
    std::vector<std::string> errors;
    // The manual clock's time (ms) at each milestone and at the end.
    std::map<std::string, double> virtualAt;
    double virtualEnd = 0;
};

// Each start-up is a road over the bundled client and ends with its checks (BundledRoadFixture).
class BootTest : public BundledRoadFixture {
protected:
    void SetUp() override {
        BundledRoadFixture::SetUp();
        freshState();
    }

    // The game's own diagnostics go to the test's log, not to the terminal; the run's failed
    // class lookups are watched.
    void freshState() {
        game::utils::Log::setTraceSink([this](const rt::String& l) { gameLog.push_back(l.toUtf8()); });
        watchLookups();
    }

    Settings settingsFor(const fs::path& content, const LocalServer& server) const {
        Settings s;
        s.contentDir = content.string();
        s.storageDir = (storage.path() / ("state" + std::to_string(runs))).string();  // fresh for every client
        s.headless = true;
        s.deviceId = "e2e-device";
        s.loginSignKey = kSignKey;
        s.platformUrl = server.platformUrl();
        s.language = "en";  // the bundled region list's language
        return s;
    }

    // Runs one start-up to its end on the manual clock (at most maxSeconds of it), polling the
    // network between the clock's steps. repliesEnd: every server of the run ends each reply by
    // itself (none is held open), so the clock moves only once no transfer is in flight
    // (settleNetwork); a long reply then meets the client's time-outs at the same point of the
    // client's own time however slowly the machine moves it.
    Outcome boot(const Settings& s, int maxSeconds = 300, bool repliesEnd = false) {
        Outcome out;
        {
            Launch b(s, {[&](const std::string& l) {
                             out.progress.push_back(l);
                             // "[   12 ms] name    detail"
                             if (const auto at = l.find("] "); l.starts_with("[") && at != std::string::npos) {
                                 const std::string rest = l.substr(at + 2);
                                 out.virtualAt.emplace(rest.substr(0, rest.find(' ')), now());
                             }
                         },
                         [&](const std::string& l) { out.errors.push_back(l); }});
            int finishedCalls = 0;
            b.onFinished = [&] { ++finishedCalls; };
            b.start();
            const auto finished = [&] { return b.finished(); };
            if (repliesEnd) {
                settleNetwork(finished, maxSeconds * 10);
            } else {
                for (int i = 0; i < maxSeconds * 10 && !b.finished(); ++i) {
                    advance(100);
                    runUntil(finished, 10);
                }
            }
            out.virtualEnd = now();
            EXPECT_TRUE(b.finished()) << "the start-up did not end within " << maxSeconds << " s";
            EXPECT_EQ(finishedCalls, b.finished() ? 1 : 0);
            out.summary = b.summary();
            out.exitCode = b.exitCode();
        }
        return out;
    }

    // A fresh client for the next start-up in the same test.
    void freshClient() {
        ++runs;
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        freshState();
    }

    void expectFailure(const Outcome& o, const std::string& step, const std::vector<std::string>& errorHas) {
        EXPECT_TRUE(o.summary.finished);
        EXPECT_FALSE(o.summary.ok);
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.summary.failedStep, step);
        for (const auto& part : errorHas) EXPECT_NE(o.summary.error.find(part), std::string::npos) << o.summary.error;
        ASSERT_EQ(o.errors.size(), 1u);
        EXPECT_NE(o.errors[0].find(step), std::string::npos) << o.errors[0];
        EXPECT_NE(Launch::describe(o.summary).find("start-up failed at " + step), std::string::npos);
        // Every milestone before the failing step was reached, none after it.
        std::vector<std::string> before;
        for (const auto& n : milestoneNames()) {
            if (n == step) break;
            before.push_back(n);
        }
        EXPECT_EQ(reachedNames(o.summary), before);
        expectNothingWrittenHalf(storage.path());
    }

    // What a run's log never shows: a script error (such as the local store's read of a user
    // it has never seen), an address refused, or one made of an empty picture name. A role
    // without a portrait says so at most once.
    void expectCleanLog() const {
        std::size_t noPortrait = 0;
        for (const auto& l : gameLog) {
            EXPECT_EQ(l.find("TypeError"), std::string::npos) << l;
            EXPECT_EQ(l.find("ecurityError"), std::string::npos) << l;
            EXPECT_EQ(l.find("portraits/55/.png"), std::string::npos) << l;
            noPortrait += l.find("no portrait") != std::string::npos;
        }
        EXPECT_LE(noPortrait, 1u);
    }

    TempDir storage{"boot-storage"};
    int runs = 0;
    std::vector<std::string> gameLog;
};

// The static-data archive as the bundled game server builds it.
std::string bundledArchive(const LocalServer& server) {
    httplib::Client c("127.0.0.1", server.gamePort());
    auto r = c.Get("/static/data.gz");
    return r && r->status == 200 ? r->body : std::string();
}

// Tables of a realistic size (tens of thousands of rows, megabytes of JSON) go through the whole
// road: the local server's archive, the download, the pre-parse and the start-up tables.
TEST_F(BootTest, StaticTablesOfARealisticSizeLoad) {
    ContentCopy content;
    const auto grown = testsupport::growStaticTables(content.dir());
    ASSERT_GE(grown.rows, 20000u);
    ASSERT_GE(grown.bytes, std::size_t(5) << 20);
    LocalServer server(content.options(kSignKey));
    Settings s = settingsFor(content.dir(), server);
    s.until = "staticData";

    const Outcome out = boot(s);
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(reachedNames(out.summary), namesUpTo("staticData"));
    // The start-up tables hold tens of thousands of rows (the bundled ones far fewer).
    EXPECT_GE(out.summary.staticRows, 10000u);
}

TEST_F(BootTest, BootsTheBundledContentThroughTheLauncherToTheSummary) {
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    // Counted before the boot defines them (afterwards every name is known).
    const std::size_t symbols = startUpSymbols();

    const Outcome out = boot(s);
    const LaunchSummary& sum = out.summary;
    ASSERT_TRUE(sum.ok) << sum.error << Launch::describe(sum);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(out.errors.empty());
    EXPECT_EQ(reachedNames(sum), milestoneNames());
    for (std::size_t i = 1; i < sum.milestones.size(); ++i) EXPECT_LE(sum.milestones[i - 1].second, sum.milestones[i].second);
    EXPECT_LE(sum.at("serverTime"), sum.elapsedMs);

    // The launcher chose the recommended server of the region list and its language; the boot
    // loader read its content from the application folder (and the file check's local copies).
    EXPECT_EQ(sum.service, server.gameUrl());
    EXPECT_EQ(sum.resServer, "");
    EXPECT_EQ(sum.state, "game");
    EXPECT_EQ(sum.language, "en");
    EXPECT_EQ(sum.channel, "test");
    EXPECT_EQ(sum.staticVersion, server.staticVersion());

    // The counts are those of the content.
    pugi::xml_document res, lang;
    ASSERT_TRUE(res.load_file((bundledContent() / "assets/xml/ResConfig.xml").c_str()));
    ASSERT_TRUE(lang.load_file((bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
    std::size_t entries = 0, items = 0;
    for (auto n : res.document_element().children()) entries += n.type() == pugi::node_element;
    for (auto n : lang.document_element().children("item")) items += !n.empty();
    EXPECT_EQ(sum.resources, entries);
    EXPECT_EQ(sum.texts, items);
    EXPECT_EQ(sum.documents, 37u);
    EXPECT_EQ(sum.libraries, kStartUpLibraries.size()) << "app build: loading, logo, appView, no qqView, gameMain or gameUI";
    EXPECT_EQ(sum.symbols, symbols);
    // The game skin, main UI skin and app-mode libraries are among them, each defining all its symbols.
    for (const char16_t* file : {u"assets/swf/UI.swf", u"assets/swf/MainUI.swf", u"assets/swf/AppView.swf"}) {
        const auto& libs = assets::SymbolRegistry::getInstance()->loadedLibraries();
        auto lib = std::find_if(libs.begin(), libs.end(), [&](const auto& l) { return l.url.contains(file); });
        ASSERT_NE(lib, libs.end()) << rt::String(file).toUtf8();
        EXPECT_GT(lib->symbols, 0u);
        EXPECT_EQ(lib->defined, lib->symbols) << rt::String(file).toUtf8();
    }
    // The HUD skin library, all 169 of its symbols; four names were defined first by the language
    // set and the game skin library.
    {
        const auto& libs = assets::SymbolRegistry::getInstance()->loadedLibraries();
        auto lib = std::find_if(libs.begin(), libs.end(), [](const auto& l) { return l.url.contains(u"assets/swf/GameUIView.swf"); });
        ASSERT_NE(lib, libs.end());
        EXPECT_EQ(lib->symbols, 169u);
        EXPECT_EQ(lib->defined, 169u - 4);
    }
    EXPECT_LT(sum.at("layouts"), sum.at("libraries"));
    EXPECT_LT(sum.at("libraries"), sum.at("staticVersion"));
    EXPECT_EQ(sum.staticSources, server.tableCount());
    EXPECT_EQ(sum.staticTables, 13u);
    EXPECT_GT(sum.staticRows, 0u);
    EXPECT_GT(sum.serverTime, 1.6e12);
    // The bundled server keeps UTC+8: the clock's gap is the zone difference (plus the round trip).
    EXPECT_EQ(sum.serverZone, "(+08:00)");
    const double deviceZoneHours = rt::Date().getTimezoneOffset() / -60;
    // (The clock is the test's manual one: the gap less the server's lead over it.)
    EXPECT_EQ(std::round((sum.serverGapMs + sum.serverOffsetMs) / 3600000), deviceZoneHours - 8);

    // The start-up wired the client (the main controller) and signed in with the account "test":
    // the login information's common state and its own keys reached the models.
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_TRUE(role) << "the reply's role did not reach the main state";
    EXPECT_EQ(role->nickname.toUtf8(), "Captain");
    EXPECT_EQ(role->level, 35u);
    EXPECT_EQ(sum.role, "Captain");
    EXPECT_EQ(sum.uid, "10001");
    EXPECT_EQ(game::common::Common::uid().toUtf8(), "10001");
    EXPECT_FALSE(game::common::Common::s_ver().isEmpty());
    const auto& config = game::common::Config::getInstance();
    EXPECT_EQ(config->chatServerAddr.toUtf8(), "127.0.0.1");
    EXPECT_EQ(config->chatServerPort, static_cast<std::uint32_t>(server.chatPort()));
    // the account's own chat key: the run's key, "-" and the account's place
    EXPECT_EQ(config->chatServerKey.toUtf8().substr(0, server.chatKey().size() + 1), server.chatKey() + "-");
    EXPECT_EQ(config->chatServerKey.length(), server.chatKey().size() + 5);
    EXPECT_EQ(config->keep_alive_seconds, 60u);
    EXPECT_EQ(sum.chatServer, "127.0.0.1:" + std::to_string(server.chatPort()));

    const std::string text = Launch::describe(sum);
    for (const char* part : {"start-up complete", "texts", "documents", "libraries     9 loaded, ", "tables",
                             "static ready", "server time", "server zone   (+08:00), gap", "account key   set",
                             "uid           10001", "role          Captain, level 35", "chat server   127.0.0.1:"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    // One line per milestone, each naming it once.
    for (const auto& name : milestoneNames())
        EXPECT_EQ(std::count_if(out.progress.begin(), out.progress.end(),
                                [&](const std::string& l) { return l.find("] " + name + " ") != std::string::npos; }),
                  1)
            << name;
    expectNothingWrittenHalf(storage.path());
    // The seeded role has no portrait name.
    EXPECT_TRUE(role->header.isEmpty());
    expectCleanLog();
}

// The account key of one test, from the environment as the client reads it.
class PasskeyScope {
public:
    explicit PasskeyScope(const char* key) { ::setenv("NAVAL_PASSKEY", key, 1); }
    ~PasskeyScope() { ::unsetenv("NAVAL_PASSKEY"); }
};

TEST_F(BootTest, AnAccountWithoutARoleStopsAtTheLoginInformationUntilItsRoleIsCreated) {
    PasskeyScope key("a-new-key-5150");
    LocalServer::Options o = bundledOptions();
    o.passkey = "a-new-key-5150";  // the account the web login signs in
    LocalServer server(o);
    Settings s = settingsFor(bundledContent(), server);

    const Outcome out = boot(s);
    expectFailure(out, "loginInfo", {"the account has no role yet (role creation)"});
    EXPECT_FALSE(out.summary.uid.empty());
    for (const std::vector<std::string>* lines : std::initializer_list<const std::vector<std::string>*>{&out.progress, &out.errors, &gameLog})
        for (const auto& l : *lines) EXPECT_EQ(l.find("a-new-key-5150"), std::string::npos) << l;

    // The role creation the window will do, on the client the start-up left signed in.
    using game::mvc::control::MvcEventDispatcher;
    auto controller = rt::make<game::controls::CreateRoleController>();
    std::vector<std::string> answers;
    auto answer = [&answers](const char* name) {
        return [&answers, name](bool ok, const rt::Ref<rt::DynObject>& data) {
            const rt::Value type =
                data && data->get(u"error").isObject() ? rt::getProperty(data->get(u"error"), u"type") : rt::Value();
            answers.push_back(std::string(name) + ":" + (ok ? "ok" : "failed") +
                              (type.isString() ? ":" + type.asString().toUtf8() : ""));
        };
    };
    auto await = [&](std::size_t n) {
        for (int i = 0; i < 100 && answers.size() < n; ++i) {
            advance(100);
            runUntil([&] { return answers.size() >= n; }, 100);
        }
        return answers.size() >= n;
    };
    MvcEventDispatcher::dispatchEvent(game::common::Constants::MN_CREATE_ROLE,
                                      rt::make<game::events::createRole::RepeatNameEvent>(answer("check"), u"Taken"));
    ASSERT_TRUE(await(1));
    MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MN_CREATE_ROLE,
        rt::make<game::events::createRole::CreateRoleEvent>(answer("create"), u"Newcomer", u"3", u"1"));
    ASSERT_TRUE(await(2));
    MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                      rt::make<game::events::login::LoginGetLoginInfoEvent>(answer("info")));
    ASSERT_TRUE(await(3));
    EXPECT_EQ(answers, (std::vector<std::string>{"check:ok", "create:ok", "info:ok"}));  // the check says is_exists
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->nickname.toUtf8(), "Newcomer");
    EXPECT_EQ(role->uid.toUtf8(), out.summary.uid);
    EXPECT_EQ(role->header.toUtf8(), "3") << "the portrait the creation named";
    EXPECT_EQ(role->gender.toUtf8(), "1");
}

// The whole road for an account without a role: the role creation opens, the headless player
// creates the role of --create-role on its screen, and the login information asked again ends
// in the main city.
TEST_F(BootTest, ANewPlayerCreatesItsRoleAndReachesTheMainCity) {
    PasskeyScope key("a-new-key-7406");
    LocalServer::Options o = bundledOptions();
    o.passkey = "a-new-key-7406";
    LocalServer server(o);
    Settings s = settingsFor(bundledContent(), server);
    s.createRole = "Newcomer";
    const Outcome out = boot(s);
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    EXPECT_EQ(reachedNames(out.summary), milestoneNames());
    EXPECT_EQ(out.summary.role, "Newcomer");
    EXPECT_EQ(out.summary.scene, "main city");
    const auto& ui = game::common::UIManager::getInstance();
    EXPECT_TRUE(ui->createRoleModule()) << "through the role creation";
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "login/getlogininfo"), 2) << "asked again once the role exists";
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->nowScene(),
              static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    EXPECT_NE(Launch::describe(out.summary).find("scene         main city"), std::string::npos);
    // The role has the portrait its creation chose, and the role panel shows it.
    const auto& created = game::model::MainModelLocator::getInstance()->main->role();
    EXPECT_FALSE(created->header.isEmpty());
    auto hud = rt::as<game::module::gameUI::GameUI>(ui->iGameUI());
    ASSERT_TRUE(hud && hud->getRoleInfo() && hud->getRoleInfo()->headLoader);
    const auto& head = hud->getRoleInfo()->headLoader;
    EXPECT_TRUE(head->url().endsWith(u"portraits/55/" + created->header.toLowerCase() + u".png")) << head->url().toUtf8();
    for (int i = 0; i < 50 && !head->bitmap->bitmapData(); ++i) {
        advance(100);
        runUntil([&] { return static_cast<bool>(head->bitmap->bitmapData()); }, 10);
    }
    EXPECT_TRUE(head->bitmap->bitmapData()) << "the portrait read from the application folder";
    expectCleanLog();
}

TEST_F(BootTest, StopsWithSuccessAtTheNamedMilestone) {
    LocalServer server(bundledOptions());
    LocalServer other(bundledOptions());  // its game server named on the command line
    struct Case {
        const char* until;
        bool gameFlag;         // --game: the other server's game server instead of the chosen one
        const char* language;
        const char* expectLanguage;
    };
    const Case cases[] = {
        {"fileCheck", false, "en", ""},
        {"config", true, "en", "en"},
        {"layouts", false, "en", "en"},
        {"libraries", false, "zh_cn", "zh_cn"},
        {"staticData", true, "zh_cn", "zh_cn"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.until);
        freshClient();
        Settings s = settingsFor(bundledContent(), server);
        s.until = k.until;
        s.language = k.language;
        if (k.gameFlag) s.gameUrl = other.gameUrl();
        const Outcome out = boot(s);
        ASSERT_TRUE(out.summary.ok) << out.summary.error;
        EXPECT_EQ(out.exitCode, 0);
        EXPECT_EQ(reachedNames(out.summary), namesUpTo(k.until));
        EXPECT_NE(Launch::describe(out.summary).find(std::string("stopped after ") + k.until), std::string::npos);
        if (*k.expectLanguage) {
            EXPECT_EQ(out.summary.language, k.expectLanguage);
            EXPECT_EQ(out.summary.service, k.gameFlag ? other.gameUrl() : server.gameUrl());
            EXPECT_EQ(out.summary.resServer, "");  // read from the application folder
        }
        if (out.summary.reached("layouts")) {
            EXPECT_EQ(out.summary.documents, 37u);
        }
    }
    // The language override reached the texts: the last boot read the Chinese table.
    pugi::xml_document zh;
    ASSERT_TRUE(zh.load_file((bundledContent() / "assets/language/zh_cn/xml/Language.xml").c_str()));
    const std::string expected = zh.document_element().find_child_by_attribute("item", "id", "010110").text().get();
    EXPECT_EQ(game::common::Config::getInstance()->getLanguage(u"010110").toUtf8(), expected);
}

TEST_F(BootTest, BrokenContentEndsWithAClearError) {
    struct Case {
        const char* name;
        std::function<void(const ContentCopy&)> breakIt;
        bool channelFlag;  // give --channel
        const char* step;
        std::vector<std::string> errorHas;
    };
    const Case cases[] = {
        {"layout document missing", [](const ContentCopy& c) { c.remove("assets/xml/UIConfigs/Fleet.xml"); }, false,
         "layouts", {"could not load", "Fleet", "UIConfigs/Fleet.xml"}},
        {"configuration object missing", [](const ContentCopy& c) { c.remove("asconfig"); }, false, "config",
         {"could not load", "asconfig"}},
        {"configuration object cut",
         [](const ContentCopy& c) { c.write("asconfig", "{\n  \"config\": {\n    \"service_url\": \"\",\n    \"config_ty"); },
         false, "config", {"could not load", "asconfig", "Unexpected end of input at position 53"}},
        {"configuration object without its config",
         [](const ContentCopy& c) { c.write("asconfig", R"({"settings":{"language":"en"}})"); }, false, "config",
         {"asconfig", "does not read"}},
        {"channel file too large", [](const ContentCopy& c) { c.write("asfuid", std::string(5000, 'x')); }, false,
         "channel", {"asfuid", "larger than 4096 bytes"}},
        {"static table of the wrong shape", [](const ContentCopy& c) { c.write("static/harbors.json", R"({"rows":1})"); },
         false, "staticData", {"static/data.gz", "harbors"}},
        {"channel file missing", [](const ContentCopy& c) { c.remove("asfuid"); }, false, "channel", {"asfuid"}},
        // Three tries 2 s apart, then the queue gives up.
        {"start-up library not a catalogue", [](const ContentCopy& c) { c.write("assets/swf/MainUI.swf", "FWS\x0a\x01"); },
         false, "libraries", {"could not load the library mainUI", "assets/swf/MainUI.swf", "not a symbol catalogue"}},
        {"start-up library without its row",
         [](const ContentCopy& c) {
             const std::string table = testsupport::readFileBytes(c.dir() / "assets/xml/ResConfig.xml");
             const auto at = table.find("<gameUIView ");
             ASSERT_NE(at, std::string::npos);
             c.write("assets/xml/ResConfig.xml", table.substr(0, at) + "<gameUIViewGone " + table.substr(at + 12));
         },
         false, "libraries", {"resource table has no entry", "gameUIView"}},
        // The file check stores the listed (broken) table, which the boot loader then reads.
        {"language table not XML", [](const ContentCopy& c) { c.writeListed("assets/language/en/xml/Language.xml", "<items><item"); },
         true, "language", {"could not load", "Language.xml"}},
        // The platform service below: a region list that never ends, one that is not JSON.
        {"region list endless", [](const ContentCopy&) {}, false, "regions", {"The server list cannot be reached"}},
        {"region list not JSON", [](const ContentCopy&) {}, false, "regions", {"The server list cannot be reached"}},
    };
    HttpTestServer platform;
    platform.enqueue("/site/regionals", HttpReply::endless());
    platform.enqueue("/site/regionals", HttpReply::text("<html>\n<body>busy</body>"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshClient();
        ContentCopy content;
        k.breakIt(content);
        LocalServer server(content.options(kSignKey));
        Settings s = settingsFor(content.dir(), server);
        if (std::string(k.name).starts_with("region list")) s.platformUrl = platform.baseUrl();
        if (k.channelFlag) s.channel = "test";
        expectFailure(boot(s), k.step, k.errorHas);
    }
}

TEST_F(BootTest, AGameServerThatRefusesStaysSilentOrAnswersNonsenseEndsWithAClearError) {
    LocalServer content(bundledOptions());  // the launcher's road and the content
    const std::string archive = bundledArchive(content);
    ASSERT_GT(archive.size(), 1500u);

    struct Case {
        const char* name;
        std::function<void(HttpTestServer&)> script;  // the game server's replies
        bool refuse;                                   // a port where nothing listens instead
        const char* step;
        std::vector<std::string> errorHas;
        bool repliesEnd = false;  // the server ends every reply: the clock waits for each transfer
        bool console = false;     // the game names the reply on its debug console
    };
    auto good = [&](HttpTestServer& g) {
        g.setDefault("/staticver", HttpReply::text("5"));
        g.setDefault("/static/data.gz", HttpReply::bytes(archive));
    };
    auto timed = [&](HttpTestServer& g) {
        good(g);
        g.setDefault("/login/time", HttpReply::json(R"({"time":1700000000000,"timezone":8})"));
    };
    const Case cases[] = {
        // Three tries 2 s apart, then the queue gives up; the game initialisation's alert says so.
        {"refuses", nullptr, true, "staticVersion", {"did not load", "static-data version", "staticver"}},
        // No progress for --timeout gives the load up at once (no tries of the silent server).
        {"silent", [](HttpTestServer& g) { g.setDefault("/staticver", HttpReply::text("5").gated("never")); }, false,
         "staticVersion", {"did not load", "static-data version", "staticver", "no progress for 5 s"}},
        {"silent archive",
         [](HttpTestServer& g) {
             g.setDefault("/staticver", HttpReply::text("5"));
             g.setDefault("/static/data.gz", HttpReply::bytes("x").gated("never"));
         },
         false, "staticData", {"did not load", "static/data.gz", "no progress for 5 s"}},
        {"version is a page", [](HttpTestServer& g) { g.setDefault("/staticver", HttpReply::text("<html>\n<body>busy</body>")); },
         false, "staticVersion", {"not a version text", "<html>"}},
        {"corrupt data.gz",
         [&](HttpTestServer& g) {
             g.setDefault("/staticver", HttpReply::text("5"));
             g.setDefault("/static/data.gz", HttpReply::bytes(archive.substr(0, 1500)));
         },
         false, "staticData", {"static/data.gz"}},
        {"time silent",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"time":1})").gated("never"));
         },
         false, "serverTime", {"login/time", "did not come within 5 s"}},
        {"time HTTP 500",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::error(500));
         },
         false, "serverTime", {"login/time", "within 5 s", "HTTP 500"}},
        {"time refused by the server",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"error":{"message":"ERROR_SERVER_BUSY"}})"));
         },
         false, "serverTime", {"login/time", "within 5 s"}},
        {"time not JSON",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::text("<html>maintenance</html>"));
         },
         false, "serverTime", {"login/time", "within 5 s", "Invalid value at position 0"}, false, true},
        {"time cut short",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"result":{},"time":14)"));
         },
         false, "serverTime", {"login/time", "within 5 s", "Unexpected end of input at position 22"}, false, true},
        {"time a list",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json("[1]"));
         },
         false, "serverTime", {"login/time", "within 5 s", "not a JSON object"}, false, true},
        {"time closed mid-body",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::closeMidBody(R"({"result":{},"time":1404748800123})"));
         },
         false, "serverTime", {"login/time", "within 5 s", "HTTP 200"}},
        {"time endless",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::endless());
         },
         false, "serverTime", {"login/time", "within 5 s", "grew past the limit of 67108864 bytes"}, true},
        {"time without a time",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"result":{}})"));
         },
         false, "serverTime", {"login/time", "within 5 s"}},
        {"sign-in without a uid",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::json(R"({"s_ver":"1"})"));
         },
         false, "signin", {"sign-in reply has no uid", "s_ver"}},
        {"sign-in refused",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::json(R"({"error":{"type":"ERROR_BAD_KEY","message":"unknown key"}})"));
         },
         false, "signin", {"refused login/signin", "ERROR_BAD_KEY: unknown key"}},
        {"sign-in HTTP 500",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::error(500));
         },
         false, "signin", {"did not answer", "login/signin"}},
        {"login information refused",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::json(R"({"uid":"7","s_ver":"1"})"));
             g.setDefault("/login/getlogininfo", HttpReply::json(R"({"error":{"type":"ERROR_BANNED"}})"));
         },
         false, "loginInfo", {"refused login/getlogininfo", "ERROR_BANNED"}},
        {"login information not JSON",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::json(R"({"uid":"7","s_ver":"1"})"));
             g.setDefault("/login/getlogininfo", HttpReply::text("<html>down</html>"));
         },
         false, "loginInfo", {"answered", "login/getlogininfo but the reply is not valid JSON", "down"}, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshClient();
        HttpTestServer game;
        if (k.script) k.script(game);
        Settings s = settingsFor(bundledContent(), content);
        s.gameUrl = k.refuse ? "http://127.0.0.1:" + std::to_string(refusingPort()) + "/" : game.baseUrl();
        s.language = "en";
        s.timeoutSeconds = 5;
        const Outcome out = boot(s, 300, k.repliesEnd);
        expectFailure(out, k.step, k.errorHas);
        // Every wait honours --timeout: the failing step ends within it (plus the queue's tries
        // 2 s apart for a server that answers badly), never after the old 100 s of a silent one.
        const std::string before = milestoneNames()[client::milestoneIndex(k.step) - 1];
        ASSERT_TRUE(out.virtualAt.count(before)) << before;
        EXPECT_LE(out.virtualEnd - out.virtualAt.at(before), 5000 + 2 * 2000 + 1000) << k.step;
        if (std::string(k.name).starts_with("silent") || std::string(k.name) == "time silent") {
            EXPECT_NE(out.summary.error.find(game.baseUrl()), std::string::npos) << "names the server: " << out.summary.error;
        }
        game.releaseGate("never");
        if (k.console) expectConsole();
        checkRoadEnd();  // each start-up is a road of its own
    }
    expectConsole();  // the last road's console was checked above
}

// The stored files of the file check in a run's storage folder: the file of a storage name
// ("" when the run stored none).
fs::path storedFile(const std::string& storageDir, const std::string& url) {
    const std::string name = game::common::AppFileManager::storageName(rt::String::fromUtf8(url)).toUtf8();
    if (!fs::exists(storageDir)) return {};
    for (const auto& e : fs::recursive_directory_iterator(storageDir))
        if (e.is_regular_file() && e.path().filename() == name) return e.path();
    return {};
}

// Whether the stored list of the file check lists the url.
bool storedListHas(const std::string& storageDir, const std::string& url) {
    const fs::path list = storedFile(storageDir, "Version.xml");
    pugi::xml_document doc;
    if (list.empty() || !doc.load_file(list.c_str())) return false;
    return static_cast<bool>(doc.document_element().find_child_by_attribute("item", "url", url.c_str()));
}

// A download of the listed size but of wrong bytes: the list carries no checksum, so the file is
// taken as stored; the boot's read of it fails, which forgets it (out of the stored list, its
// file deleted) before the alert shows. Retry fetches it from the content server again, and so
// does the next start's file check, with nothing done by hand.
TEST_F(BootTest, AStoredFileOfWrongBytesIsForgottenAndFetchedAgain) {
    const std::string file = "assets/language/en/xml/Language.xml";
    LocalServer server(bundledOptions());
    // The download, then the boot's two later tries from the content server.
    server.content().corruptNext(file, 3);
    Settings s = settingsFor(bundledContent(), server);
    s.until = "language";
    const std::string state = s.storageDir;
    const Outcome failed = boot(s);
    expectFailure(failed, "language", {"could not load", "Language.xml"});
    EXPECT_EQ(server.content().hits(file), 3);
    EXPECT_FALSE(storedListHas(state, file)) << "the revision is forgotten";
    EXPECT_FALSE(storedFile(state, "Version.xml").empty()) << "the rest of the list stays";
    EXPECT_TRUE(storedFile(state, file).empty()) << "the stored file is deleted";

    // The next start, the fault gone: the file check fetches it again and the boot reads it.
    freshClient();
    Settings again = settingsFor(bundledContent(), server);
    again.until = "language";
    again.storageDir = state;
    const Outcome next = boot(again);
    ASSERT_TRUE(next.summary.ok) << next.summary.error;
    EXPECT_EQ(server.content().hits(file), 4);
    EXPECT_TRUE(storedListHas(state, file));
    EXPECT_FALSE(storedFile(state, file).empty());

    // Retry on the alert: the same fault on a fresh device, the player retries, and the boot
    // goes on with the content server's good copy.
    freshClient();
    server.content().corruptNext(file, 3);
    Settings retry = settingsFor(bundledContent(), server);
    retry.until = "language";
    retry.alert = "retry";
    const Outcome retried = boot(retry);
    ASSERT_TRUE(retried.summary.ok) << retried.summary.error;
    EXPECT_EQ(retried.summary.alerts, 1);
    EXPECT_EQ(server.content().hits(file), 4 + 4);
}

// A music file downloaded as wrong bytes decodes only when the main city's music starts: the
// player forgets it (out of the stored list, its file deleted), the log names it, and it plays
// the content server's copy, so the start-up reaches its music; the next start's file check
// fetches it again. (Each general track is downloaded wrong: the first one is picked at random.)
TEST_F(BootTest, AStoredMusicFileOfWrongBytesIsForgottenAndFetchedAgain) {
    const std::vector<std::string> tracks = {"assets/sound/sound10_high.mp3", "assets/sound/sound11_high.mp3",
                                             "assets/sound/sound12_high.mp3"};
    LocalServer server(bundledOptions());
    for (const auto& t : tracks) server.content().corruptNext(t, 1);
    Settings s = settingsFor(bundledContent(), server);
    const std::string state = s.storageDir;
    const Outcome out = boot(s);
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    const std::string music = out.summary.music;
    ASSERT_NE(std::find(tracks.begin(), tracks.end(), music), tracks.end()) << music;
    EXPECT_EQ(server.content().hits(music), 2) << "the download, then the content server's copy for the music";
    EXPECT_FALSE(storedListHas(state, music)) << "the revision is forgotten";
    EXPECT_TRUE(storedFile(state, music).empty()) << "the stored file is deleted";
    EXPECT_TRUE(std::any_of(gameLog.begin(), gameLog.end(), [&](const std::string& l) {
        return l.rfind(music + ": Error: Could not locate first header", 0) == 0;
    })) << "the log names the file";
    EXPECT_TRUE(loopErrors().empty()) << loopErrors().front();

    freshClient();
    Settings again = settingsFor(bundledContent(), server);
    again.until = "fileCheck";
    again.storageDir = state;
    const Outcome next = boot(again);
    ASSERT_TRUE(next.summary.ok) << next.summary.error;
    EXPECT_EQ(server.content().hits(music), 3);
    EXPECT_TRUE(storedListHas(state, music));
    EXPECT_FALSE(storedFile(state, music).empty());
}

// A platform that never answers the region list holds the start-up no longer than --timeout:
// the request fails to the launcher's alert ("The server list cannot be reached").
TEST_F(BootTest, ASilentRegionListEndsWithinTheTimeout) {
    LocalServer server(bundledOptions());
    HttpTestServer platform;
    platform.setDefault("/site/regionals", HttpReply::json("{}").gated("never"));
    Settings s = settingsFor(bundledContent(), server);
    s.platformUrl = platform.baseUrl();
    s.timeoutSeconds = 5;
    const Outcome out = boot(s, 120);
    expectFailure(out, "regions", {"The server list cannot be reached"});
    ASSERT_TRUE(out.virtualAt.count("enterMovie"));
    EXPECT_LE(out.virtualEnd - out.virtualAt.at("enterMovie"), 5000 + 1000);
    platform.releaseGate("never");
}

// A home-scene library cut in half: the queue gives it up and the start-up ends with the
// launcher alert naming the file (not a watchdog's "no progress"); with the file whole again
// the next start reaches the main city.
TEST_F(BootTest, ACutHomeSceneLibraryEndsWithTheAlertNamingIt) {
    struct Row {
        const char* file;
        const char* named;  // the library as the message names it: its own, its path once
    };
    const Row rows[] = {
        // Their modules' ids ("mainCity", "guide") begin the same way.
        {"assets/swf/MainCityView.swf", R"(library mainCityView "assets/swf/MainCityView.swf" of)"},
        {"assets/swf/GuideView.swf", R"(library guideView "assets/swf/GuideView.swf" of)"},
        {"assets/swf/FeatureView.swf", R"(library featureView "assets/swf/FeatureView.swf" of)"},
        {"assets/img/bg/Sea1.swf", R"(library Sea1 "assets/img/bg/Sea1.swf" of)"},
        {"assets/img/city/city1.swf", R"(library "assets/img/city/city1.swf" of)"},
    };
    ContentCopy content;
    LocalServer server(content.options(kSignKey));
    for (const auto& [file, named] : rows) {
        SCOPED_TRACE(file);
        const std::string whole = testsupport::readFileBytes(content.dir() / file);
        content.write(file, whole.substr(0, whole.size() / 2));
        freshClient();
        Settings s = settingsFor(content.dir(), server);
        s.until = "homeScene";
        s.timeoutSeconds = 20;
        const Outcome out = boot(s);
        expectFailure(out, "homeScene", {"could not load the library", named});
        EXPECT_EQ(out.summary.error.find("no progress"), std::string::npos) << out.summary.error;
        EXPECT_EQ(out.summary.alerts, 1);

        content.write(file, whole);
        freshClient();
        Settings again = settingsFor(content.dir(), server);
        again.until = "homeScene";
        again.storageDir = s.storageDir;
        const Outcome next = boot(again);
        EXPECT_TRUE(next.summary.ok) << next.summary.error;
    }
}

// A version reply with terminal control sequences is refused, and what the log shows of it is
// escaped and cut.
TEST_F(BootTest, AVersionReplyWithControlCharactersReachesTheLogEscapedAndCut) {
    LocalServer content(bundledOptions());
    HttpTestServer game;
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(5000, '7');
    game.setDefault("/staticver", HttpReply::text(hostile));
    Settings s = settingsFor(bundledContent(), content);
    s.gameUrl = game.baseUrl();
    s.timeoutSeconds = 5;
    const Outcome out = boot(s);
    expectFailure(out, "staticVersion", {"not a version text", "\\u001b[2J"});
    bool logged = false;
    for (const std::vector<std::string>* lines : std::initializer_list<const std::vector<std::string>*>{&gameLog, &out.progress, &out.errors})
        for (const auto& l : *lines) {
            EXPECT_EQ(std::count_if(l.begin(), l.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }), 0)
                << l.substr(0, 80);
            if (l.find("CommonNew.static_ver: \\u001b[2J\\u001b]0;owned\\u0007777") != std::string::npos) {
                logged = true;
                EXPECT_LT(l.size(), 2 * game::utils::Log::kMaxValue) << "cut";
                EXPECT_NE(l.find(" more)"), std::string::npos);
            }
        }
    EXPECT_TRUE(logged);
}

// A game server silent at the static-data version: the start-up ends within --timeout with the
// alert naming the step's address; once the server answers, the next start goes on at once.
TEST_F(BootTest, ASilentGameServerEndsWithinTheTimeoutAndTheNextStartGoesOn) {
    LocalServer content(bundledOptions());
    const std::string archive = bundledArchive(content);
    HttpTestServer game;
    game.setDefault("/staticver", HttpReply::text("5").gated("never"));
    Settings s = settingsFor(bundledContent(), content);
    s.gameUrl = game.baseUrl();
    s.timeoutSeconds = 3;
    s.until = "staticData";
    const Outcome silent = boot(s);
    expectFailure(silent, "staticVersion", {game.baseUrl() + "staticver", "no progress for 3 s"});
    EXPECT_LE(silent.virtualEnd - silent.virtualAt.at("gameMain"), 3000 + 500);

    game.setDefault("/staticver", HttpReply::text("5"));
    game.setDefault("/static/data.gz", HttpReply::bytes(archive));
    freshClient();
    Settings again = settingsFor(bundledContent(), content);
    again.gameUrl = game.baseUrl();
    again.timeoutSeconds = 3;
    again.until = "staticData";
    const Outcome next = boot(again);
    EXPECT_TRUE(next.summary.ok) << next.summary.error;
    game.releaseGate("never");
}

// The peak resident memory of this process so far, in bytes.
std::size_t peakResident() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<std::size_t>(u.ru_maxrss) * 1024;
}

// A 60 MiB file of the file check is written to its temporary file as it arrives and moved into
// storage, never held in memory whole: the start-up's peak with it stays near the peak without
// it. The figure is printed; the check is only that no copy of the body was held.
TEST_F(BootTest, ALargeDownloadIsWrittenToItsFileAsItArrives) {
    ContentCopy content;
    {
        LocalServer server(content.options(kSignKey));
        Settings s = settingsFor(content.dir(), server);
        s.until = "fileCheck";
        const Outcome out = boot(s);
        ASSERT_TRUE(out.summary.ok) << out.summary.error;
    }
    const std::size_t own = peakResident();

    const std::string big = "assets/img/story/big.jpg";
    constexpr std::size_t kSize = std::size_t(60) << 20;
    {
        fs::create_directories((content.dir() / big).parent_path());
        std::ofstream out(content.dir() / big, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131 % 251);
        for (std::size_t i = 0; i < kSize / block.size(); ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file((content.dir() / "Version.xml").c_str()));
        auto item = list.document_element().append_child("item");
        item.append_attribute("url") = big.c_str();
        item.append_attribute("size") = std::to_string(kSize).c_str();
        item.append_attribute("rev") = "1";
        ASSERT_TRUE(list.save_file((content.dir() / "Version.xml").c_str()));
    }
    freshClient();
    LocalServer server(content.options(kSignKey));
    Settings s = settingsFor(content.dir(), server);
    s.until = "fileCheck";
    const Outcome out = boot(s);
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    const fs::path stored = storedFile(s.storageDir, big);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(fs::file_size(stored), kSize);
    const std::size_t peak = peakResident();
    const double mb = 1 << 20;
    std::printf("[ figure   ] a 60 MiB download: peak %.1f MB, the start-up's own %.1f MB, +%.1f MB\n", peak / mb,
                own / mb, (peak - own) / mb);
    RecordProperty("download_peak_extra_mb", std::to_string((peak - own) / mb));
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks in quarantine and pads each one, so the resident
    // size grows with what the second start-up allocated and freed, not with what it holds: the
    // figure is printed, and held to the body's size only without the sanitizer.
#else
    EXPECT_LT(peak - own, kSize) << "the body was held in memory";
#endif
}

// The game entry starts the main city's music: on the road of the bundled channel "test" the
// file check keeps the "_high.mp3" copies in the storage folder, and the first general track
// plays from there (local mode; the content server's copies are the sound player's own tests).
TEST_F(BootTest, EnteringTheMainCityStartsItsMusic) {
    LocalServer server(bundledOptions());
    const Outcome out = boot(settingsFor(bundledContent(), server));
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    EXPECT_EQ(reachedNames(out.summary), milestoneNames());
    const std::string& music = out.summary.music;
    EXPECT_TRUE(std::regex_match(music, std::regex("assets/sound/sound1[012]_high\\.mp3"))) << music;
    const auto& player = game::common::SoundManagerExtends::instance();
    ASSERT_TRUE(player->currentSound());
    EXPECT_TRUE(player->currentSound()->playing());
    EXPECT_EQ(player->loop, 1) << "a general track plays once";
    EXPECT_NE(Launch::describe(out.summary).find("music         " + music), std::string::npos);
}

// ---- the openers on the running client ----------------------------------------------------

// The start-up to its home scene with the client kept running for the test's own steps.
class RunningClientTest : public BootTest {
protected:
    std::unique_ptr<Launch> start(const Settings& s) {
        auto b = std::make_unique<Launch>(s, client::Launch::Output{});
        b->start();
        settleNetwork([&] { return b->finished(); }, 3000);
        return b;
    }
    // Runs the clock and the network until done (at most 30 s of the clock; the clock stands
    // still while a request is in flight: settleNetwork).
    bool settle(const std::function<bool()>& done) { return settleNetwork(done); }
    // settle until the role refresh the chat's role notice asks for is answered
    // (testsupport::roleRefreshAnswered).
    bool settleRoleRefresh(const LocalServer& server) {
        return settle([&] { return testsupport::roleRefreshAnswered(server); });
    }
    // The player's hand (testsupport::Player), waiting on this fixture's clock and network.
    testsupport::Player& player() { return player_; }

private:
    testsupport::Player player_{[this](const std::function<bool()>& done) { return settle(done); }};
};

// A feature opens its window through the interface: the fleet window's libraries load, it
// shows on its first tab over the main city, and the same opener on that tab closes it again.
TEST_F(RunningClientTest, TheFleetWindowOpensThroughTheInterfaceAndCloses) {
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::common::Common::hasUi());
    const auto& ui = game::common::Common::ui();
    const auto& manager = game::common::UIManager::getInstance();
    EXPECT_FALSE(ui->iFleet());
    game::module::fleet::showFleet();
    ASSERT_TRUE(settle([&] { return static_cast<bool>(manager->nowWindow()); }));
    auto fleet = rt::as<rt::DisplayObject>(ui->iFleet());
    ASSERT_TRUE(fleet);
    EXPECT_EQ(rt::as<rt::Object>(manager->nowWindow()).get(), rt::as<rt::Object>(fleet).get());
    // On its tab, or on its first while the account has that tab locked.
    const bool locked = game::module::feature::FeatureManager::getInstance()->getStateByKey(u"formationTab") ==
                        game::module::feature::FeatureManager::HIDE;
    EXPECT_EQ(manager->nowWindowPanel(), locked ? rt::String(u"") : rt::String(u"formationTab"));
    EXPECT_TRUE(fleet->stage()) << "on the display list";
    EXPECT_FALSE(manager->isLoading());
    game::module::fleet::showFleet();
    EXPECT_FALSE(manager->nowWindow());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->nowScene(),
              static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
}

// The wheel zooms between the home scenes: after the start-up the main city hears the wheel, a
// step down on the stage (through the input driver) shows the home harbour on the scene layer
// with the city's snapshot shrinking over it, and a step up, past the wheel's interval, grows the
// city's snapshot back and returns to the main city.
TEST_F(RunningClientTest, AWheelStepOpensTheHomeHarbourAndAStepUpReturnsToTheMainCity) {
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto city = static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY);
    const auto harbour = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_EQ(main->nowScene(), city);
    // The login information's feature switches follow its reply by 10 ms, after the city's show.
    ASSERT_TRUE(settle([&] { return testsupport::wheelZooms(); })) << "the main city hears the wheel";
    auto stage = manager->stage();
    ASSERT_TRUE(stage);
    rt::InputDriver& in = stage->input();
    auto sceneLayer = rt::as<rt::DisplayObjectContainer>(manager->getChildByName(u"sceneLayer"));
    ASSERT_TRUE(sceneLayer);
    const double cx = stage->stageWidth() / 2, cy = stage->stageHeight() / 2;

    // After a step: the snapshot went, the scene switched in on the scene layer and the wheel is
    // armed again there.
    auto settlesIn = [&](std::int32_t scene, const std::function<rt::Ref<rt::Object>()>& moduleOf) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(settle([&] {
            return main->nowScene() == scene && testsupport::wheelZooms() && !manager->mapWheel().tempScene()->parent();
        }));
        const auto module = moduleOf();
        auto view = rt::as<rt::DisplayObject>(module);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parent().get(), sceneLayer.get());
        EXPECT_TRUE(view->visible());
        EXPECT_EQ(view->alpha(), 1);
        EXPECT_EQ(rt::as<rt::Object>(manager->scene()).get(), module.get());
    };

    in.wheel(cx, cy, -3);
    ASSERT_TRUE(manager->mapWheel().tempScene());
    EXPECT_EQ(manager->mapWheel().tempScene()->parent().get(), sceneLayer.get()) << "the city's snapshot shrinks";
    // The harbour's libraries load first.
    settlesIn(harbour, [&] { return rt::as<rt::Object>(manager->iMainHarbor()); });
    auto harbourView = rt::as<rt::DisplayObject>(manager->iMainHarbor());
    ASSERT_TRUE(harbourView);
    EXPECT_FALSE(rt::as<rt::DisplayObject>(manager->iMainCity())->parent()) << "the city is off the scene layer";

    advance(game::common::MapWheel::WHEEL_INTERVAL_MS);
    in.wheel(cx, cy, 3);
    EXPECT_EQ(manager->mapWheel().tempScene()->parent().get(), sceneLayer.get()) << "the city's snapshot grows";
    settlesIn(city, [&] { return rt::as<rt::Object>(manager->iMainCity()); });
    EXPECT_FALSE(harbourView->parent()) << "the harbour is off the scene layer";
}

// A player inside an exploration (the login information carries "uncharted") enters the
// uncharted waters, not the main city.
TEST_F(RunningClientTest, ALoginInformationWithUnchartedEntersTheUnchartedWaters) {
    ContentCopy content;
    const std::string reply = "server/replies/login/getlogininfo.json";
    std::string text = testsupport::readFileBytes(content.dir() / reply);
    ASSERT_EQ(text.rfind("{", 0), 0u);
    content.write(reply, "{\n  \"uncharted\": {},\n" + text.substr(1));
    LocalServer server(content.options(kSignKey));
    Settings s = settingsFor(content.dir(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    EXPECT_EQ(client->summary().scene, "uncharted waters");
    const auto& manager = game::common::UIManager::getInstance();
    ASSERT_TRUE(manager->getUncharted());
    EXPECT_EQ(rt::as<rt::Object>(manager->scene()).get(), rt::as<rt::Object>(manager->getUncharted()).get());
    EXPECT_FALSE(manager->iMainCity());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->main->nowScene(),
              static_cast<std::int32_t>(game::common::SceneName::UNCHARTED));
}

TEST(BootSettings, RefuseBadArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* errorHas;  // "" : accepted
    };
    const Case cases[] = {
        {{"--until", "serverTime", "--fps", "30", "--timeout", "2.5", "--res", "http://x/"}, ""},
        {{"--until", "logon"}, "unknown milestone"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "20x"}, "--fps"},
        {{"--timeout", "-1"}, "--timeout"},
        {{"--game"}, "missing value"},
        {{"--gmae", "http://x/"}, "unknown argument"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args[0] + " " + (k.args.size() > 1 ? k.args[1] : ""));
        Settings s;
        const auto err = client::parseSettings(k.args, s);
        if (!*k.errorHas) {
            EXPECT_FALSE(err) << *err;
            EXPECT_EQ(s.until, "serverTime");
            EXPECT_EQ(s.frameRate, 30);
            EXPECT_EQ(s.timeoutSeconds, 2.5);
            EXPECT_EQ(s.resUrl, "http://x/");
        } else {
            ASSERT_TRUE(err);
            EXPECT_NE(err->find(k.errorHas), std::string::npos) << *err;
        }
    }
    // Every milestone is documented in the help text.
    for (const auto& m : client::milestones()) EXPECT_NE(client::usage().find(m.name), std::string::npos) << m.name;
}

// The cool-downs of the scripted login information count down in the HUD's list; the settings
// panel opened from the HUD turns on the discovery token box, and the discovery widget's token
// button then buys a token at once: the reply's cool-down and gold reach the widget and the role.
TEST_F(RunningClientTest, TheCoolDownListCountsDownAndBuysADiscoveryTokenUnderTheAutoBuySetting) {
    using game::module::gameUI::GameUI;
    using namespace game::module::gameUI::cdList;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getCDList());
    const auto& list = hud->getCDList();
    const auto& coolDown = game::model::MainModelLocator::getInstance()->coolDown;
    ASSERT_TRUE(coolDown->navigate());
    EXPECT_EQ(coolDown->navigate()->left_time, 300);
    const std::int32_t before = NavigateCD::LEFT_TIME();
    EXPECT_GT(before, 0);
    advance(3000);
    EXPECT_LT(NavigateCD::LEFT_TIME(), before) << "counting down";

    GameUI::settingBtnClick();
    advance(1000);
    auto panel = game::module::gameUI::AutoSettingPanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    auto& input = player();
    input.clickOn(*panel->box(10));
    EXPECT_TRUE(game::module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(u"discover", u"token"));
    input.clickOn(*panel->cancelBtn);
    advance(1000);

    const auto& discover = list->_discoverCD;
    ASSERT_TRUE(discover && discover->clearToken);
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    const auto gold = game::model::MainModelLocator::getInstance()->main->role()->gold;
    ASSERT_TRUE(discover->clearToken->visible()) << discover->cdText->text().toUtf8();
    std::string path;
    for (rt::DisplayObject* d = discover->clearToken.get(); d && d != rt::Stage::getInstance().get(); d = d->parent().get())
        path = d->name().toUtf8() + (path.empty() ? "" : "." + path);
    EXPECT_NE(path.find("_cdList.discoverCD.clearToken"), std::string::npos) << path;
    input.clickOn(rt::String::fromUtf8(path));
    ASSERT_TRUE(settle([&] { return coolDown->discover()->tokens == 1; }));
    EXPECT_NE(discover->cdText->text().indexOf(u" 1/3 "), -1) << discover->cdText->text().toUtf8();
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    EXPECT_LT(role->gold, gold);
    EXPECT_EQ(hud->getRoleInfo()->gold->text(), rt::toString(rt::Value(role->gold)));
}

// The HUD of the main city: under the UI manager's HUD layer, its role panel showing the
// scripted role, its music switch and the app toggle working through the input driver.
TEST_F(RunningClientTest, TheHomeSceneHasTheHudWithTheScriptedRole) {
    using game::module::gameUI::GameUI;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->parent());
    EXPECT_EQ(hud->parent()->name(), rt::String(u"gameUILayer"));
    EXPECT_EQ(hud->name(), rt::String(u"gameUI"));
    // The summary names the parts built, bottom to top.
    const auto& parts = client->summary().hudParts;
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(hud->numChildren()));
    EXPECT_NE(std::find(parts.begin(), parts.end(), "roleInfo"), parts.end());
    EXPECT_NE(Launch::describe(client->summary()).find(std::to_string(parts.size()) + " parts: " + parts.front() + ", "),
              std::string::npos)
        << Launch::describe(client->summary());

    // The role panel against the scripted login information and account.
    auto reply = rt::JSON::parse(std::string_view(testsupport::readFileBytes(
        bundledContent() / "server/replies/login/getlogininfo.json")));
    rt::Value role = rt::getProperty(reply, u"role");
    auto accounts = rt::JSON::parse(std::string_view(testsupport::readFileBytes(bundledContent() / "server/accounts.json")));
    auto accountList = rt::getProperty(accounts, u"accounts").as<rt::Array>();
    ASSERT_TRUE(accountList && accountList->length() > 0);
    rt::Value account = accountList->items()[0];
    const auto& panel = hud->getRoleInfo();
    ASSERT_TRUE(panel && panel->userName && panel->levelText && panel->gold);
    EXPECT_NE(panel->userName->text().indexOf(rt::toString(rt::getProperty(account, u"nickname"))), -1)
        << panel->userName->text().toUtf8();
    EXPECT_EQ(panel->levelText->text(), rt::toString(rt::getProperty(role, u"level")));
    EXPECT_EQ(panel->gold->text(), rt::toString(rt::getProperty(role, u"gold")));

    // Its own buttons by their name path from the stage.
    std::string path;
    for (rt::DisplayObject* d = hud.get(); d && d != rt::Stage::getInstance().get(); d = d->parent().get())
        path = d->name().toUtf8() + (path.empty() ? "" : "." + path);
    auto& input = player();
    ASSERT_TRUE(hud->musicOnBtn() && hud->musicOffBtn());
    ASSERT_TRUE(hud->appChangeBottomBtn()) << "the headless client is the app build";
    // The toggle swaps the bottom bar for the right-hand menu with the music switch; a first
    // start (no stored choice) shows music-on. A tap at the toggle's point reaches it: the chat
    // window's message background, which lies over it, takes no part in the app build.
    EXPECT_FALSE(hud->getRightButtenBar()->visible());
    const auto toggle = testsupport::centreOnStage(*hud->appChangeBottomBtn());
    input.click(toggle.x, toggle.y);
    advance(100);
    EXPECT_TRUE(hud->getRightButtenBar()->visible());
    EXPECT_FALSE(hud->getBottomBar()->visible());
    ASSERT_TRUE(hud->musicOnBtn()->visible());
    EXPECT_FALSE(hud->musicOffBtn()->visible());
    input.clickOn(rt::String::fromUtf8(path + ".musicOn"));
    advance(100);
    EXPECT_TRUE(hud->musicOffBtn()->visible());
    EXPECT_FALSE(hud->musicOnBtn()->visible());
}

}  // namespace

namespace {

// The name path of a display object from the stage (as the input driver finds it).
rt::String namePath(rt::DisplayObject& d) {
    std::string path;
    for (rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

}  // namespace

// The home scenes end to end: the celebrating harbour's firecracker in the main city, clicked by
// its name path, sends "harbor/celebrate", sets off a firework and the marquee's text, and the
// reply's harbour (no longer celebrating) hides it; then the bottom bar's harbour button opens
// the home harbour, whose flag ship carries the role's nickname and whose nearby ships are the
// "harbor/get_nearby" reply's others; a click on one in sight opens that player's information.
TEST_F(RunningClientTest, TheCitysFirecrackerCelebratesAndTheHomeHarbourShowsItsNearbyShips) {
    using game::module::mainCity::MainCity;
    using game::module::mainHarbor::MainHarbor;
    using game::module::mainHarbor::ShipSprite;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();

    auto city = rt::as<MainCity>(manager->iMainCity());
    ASSERT_TRUE(city);
    ASSERT_TRUE(settle([&] { return city->buildingInfo()->firecracker() && city->buildingInfo()->firecracker()->visible(); }))
        << "the login information's harbour celebrates";
    ASSERT_TRUE(city->background()) << "the town of the harbour's style";
    const auto& info = city->buildingInfo();
    input.clickOn(namePath(*info->firecracker()));
    ASSERT_TRUE(info->nightbg()->visible());
    EXPECT_TRUE(info->nightbg()->getChildByName(u"fireFlower")) << "the firework plays";
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    auto marquee = rt::as<game::module::gameUI::chatnew::textGo::TextGo>(hud->textGo());
    ASSERT_TRUE(marquee && marquee->textField());
    const rt::String celebrating = game::common::lang(u"041227");
    const auto& queued = marquee->queue();
    EXPECT_NE(std::find(queued.begin(), queued.end(), celebrating), queued.end()) << "the marquee runs the celebration";
    ASSERT_TRUE(settle([&] { return !info->firecracker()->visible(); })) << "the reply's harbour no longer celebrates";
    EXPECT_FALSE(main->harbor()->isCelebration);

    const auto& bar = hud->getBottomBar();
    ASSERT_TRUE(bar && bar->inSideBtn());
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && MainHarbor::existing(); }));
    auto harbour = MainHarbor::existing();
    ASSERT_TRUE(settle([&] { return harbour->roleShipSprite()->hasShip() && harbour->otherShipLayer->numChildren() > 0; }));
    auto name = rt::as<game::display::GameTextField>(harbour->roleShipSprite()->textSprit->getChildByName(u"name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), main->role()->nickname);

    // The reply's roles other than the player's own, each in a ship.
    auto nearby = rt::JSON::parse(std::string_view(testsupport::readFileBytes(
        bundledContent() / "server/replies/harbor/get_nearby.json")));
    std::set<std::string> others;
    for (const rt::Value& r : rt::getProperty(nearby, u"roles").as<rt::Array>()->items()) {
        const std::string uid = rt::toString(rt::getProperty(r, u"uid")).toUtf8();
        if (uid != "${uid}") others.insert(uid);
    }
    std::set<std::string> shown;
    for (std::int32_t i = 0; i < harbour->otherShipLayer->numChildren(); ++i)
        shown.insert(rt::as<ShipSprite>(harbour->otherShipLayer->getChildAt(i))->role->uid.toUtf8());
    EXPECT_EQ(shown, others);

    // The ships take their moorings in a random order, some off the screen, and the chat bar and
    // the bottom bar lie over parts of others: the player taps a ship where he sees it, at a point
    // of it on the screen that nothing lies over (the ships bob, but no time passes until the tap).
    ASSERT_TRUE(settle(testsupport::playerMayTap));
    const auto& stage = rt::Stage::getInstance();
    const auto onShip = [&](const ShipSprite& s, double x, double y) {
        if (x < 0 || y < 0 || x >= stage->stageWidth() || y >= stage->stageHeight()) return false;
        for (rt::DisplayObject* top = input.driver().hitTarget(x, y); top; top = top->parentPtr())
            if (top == &s) return true;
        return false;
    };
    rt::Ref<ShipSprite> ship;
    testsupport::StagePoint at;
    for (std::int32_t i = 0; !ship && i < harbour->otherShipLayer->numChildren(); ++i) {
        auto candidate = rt::as<ShipSprite>(harbour->otherShipLayer->getChildAt(i));
        const rt::Rectangle b = candidate->getBounds(stage.get());
        for (double y = b.y + 10; !ship && y < b.y + b.height; y += 10)
            for (double x = b.x + 10; !ship && x < b.x + b.width; x += 10)
                if (onShip(*candidate, x, y)) {
                    ship = candidate;
                    at = {x, y};
                }
    }
    ASSERT_TRUE(ship) << "a nearby ship in sight";
    testsupport::ProfileWatch profiles;
    input.click(at.x, at.y);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{ship->role->uid.toUtf8()});
    const std::string captain = ship->role->nickname.toUtf8();
    EXPECT_TRUE(settle([&] { return testsupport::profileNickname() == captain; }))
        << "the profile opens with the tapped ship's captain, " << captain;
}

// The sea chart hosts the world map: from the main city the bottom bar's harbour button opens the
// home harbour and its sea-chart button the chart, whose map "worldManager" shows the
// Mediterranean centred on the login information's harbour once the chart has zoomed in; a wheel
// step zooms it in when it is out, a slow press-move-release on the big map drags it within its
// bounds, and the application build shows its whole-map picture and asks the content server for
// no tile.
TEST_F(RunningClientTest, TheSeaChartShowsTheWorldMapOfTheFleetsSea) {
    using game::module::world::WorldManager;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto& bar = hud->getBottomBar();
    ASSERT_TRUE(bar && bar->inSideBtn());
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && testsupport::wheelZooms(); }));
    ASSERT_TRUE(bar->theaterBtn && bar->theaterBtn->stage()) << "the sea chart's button in the home harbour";
    input.clickOn(namePath(*bar->theaterBtn));
    const auto chartScene = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
    ASSERT_TRUE(settle([&] {
        const auto world = WorldManager::existing();
        return main->nowScene() == chartScene && world && world->stage() && !game::common::Common::isZooming();
    }));
    const auto world = WorldManager::existing();
    EXPECT_EQ(world->name(), u"worldManager");
    EXPECT_EQ(world->parent().get(), game::module::navigate::Navigate::instance()->getChildByName(u"worldLayer").get());
    EXPECT_EQ(world->region_id, game::common::Common::MEDITERRANEAN_REGION_ID);
    EXPECT_TRUE(world->worldMc()) << "the layout's built-in Mediterranean";
    EXPECT_EQ(world->buildsLayer()->numChildren(), 3) << "the main city layout's buildings";

    ASSERT_FALSE(world->isZoomIn()) << "the bar's button opens the zoomed-out map";
    ASSERT_TRUE(settle([&] { return testsupport::wheelZooms(); }));
    input.wheel(640, 400, 3);
    ASSERT_TRUE(settle([&] { return world->isZoomIn() && !game::common::Common::isZooming(); })) << "a wheel step zooms in";
    const auto login = game::module::world::NavigateManager::getInstance()->getBigHarborPoint(main->harbor()->harbor_id);
    ASSERT_TRUE(login) << "the login information's harbour is on the sea graph";
    const auto centre = world->getHarborMovePoint();
    EXPECT_EQ(world->harborLayer->x(), centre->x) << "centred on the fleet's harbour";
    EXPECT_EQ(world->bigMap()->x(), centre->x);
    EXPECT_EQ(world->bigMap()->y(), centre->y);

    const double x0 = world->bigMap()->x(), y0 = world->bigMap()->y();
    // Pressed on the open sea in the middle of the screen, where the player's finger lands on the
    // big map, then on from where the press landed.
    const double seaX = 568, seaY = 300;
    ASSERT_TRUE(world->bigMap()->contains(input.driver().hitTarget(seaX, seaY))) << "the big map takes the press";
    rt::Point pressed;
    rt::Connections presses;
    presses.add(*rt::Stage::getInstance(), rt::MouseEvent::MOUSE_DOWN, &presses, u"press", [&](rt::Event& e) {
        const auto& m = static_cast<rt::MouseEvent&>(e);
        pressed = rt::Point(m.stageX, m.stageY);
    });
    const auto dragBy = [&](double dx, double dy) {
        input.press(seaX, seaY);
        advance(400);
        for (int i = 1; i <= 5; ++i) input.move(pressed.x + dx * i / 5, pressed.y + dy * i / 5);
        input.release(pressed.x + dx, pressed.y + dy);
    };
    dragBy(-200, -100);
    EXPECT_EQ(world->bigMap()->x(), std::max(x0 - 200, -2720.0)) << "dragged by the pointer";
    EXPECT_EQ(world->bigMap()->y(), std::max(y0 - 100, -1600.0));
    EXPECT_EQ(world->harborLayer->x(), world->bigMap()->x()) << "the markers move with it";
    for (int i = 0; i < 6; ++i) dragBy(-500, -300);
    EXPECT_EQ(world->bigMap()->x(), -2720) << "held at the far corner";
    EXPECT_EQ(world->bigMap()->y(), -1600);
    EXPECT_GE(world->bigMap()->x(), -2720);
    EXPECT_GE(world->bigMap()->y(), -1600);
    EXPECT_LE(world->bigMap()->x(), 0);

    const auto asked = server.contentRequests();
    const auto seen = [&](const std::string& part) {
        return std::any_of(asked.begin(), asked.end(), [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(world->bigWorld) << "the whole-map picture, read from the application's own files";
    EXPECT_FALSE(seen("assets/img/world/world_r")) << "the application build loads no tile";
}

// The sea chart's harbour markers: from the home harbour the bottom bar's sea-chart button opens
// the chart, which asks for the harbour list; the markers stand on the harbour layer in harbour
// order with the fleet's own highlighted, and a click on another harbour's marker hands that
// harbour to the voyage panel as a fresh record of the static table with the list's own fields.
TEST_F(RunningClientTest, TheSeaChartsMarkersHandAHarbourToTheVoyagePanel) {
    using game::module::navigate::HarborPointMC;
    using game::module::world::WorldManager;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && testsupport::wheelZooms(); }));
    input.clickOn(namePath(*bar->theaterBtn));
    const auto chartScene = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
    ASSERT_TRUE(settle([&] {
        const auto world = WorldManager::existing();
        return main->nowScene() == chartScene && world && world->harborLayer->numChildren() == 9 &&
               !game::common::Common::isZooming();
    })) << "the harbour list's markers";
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "navigate/get_harbors"), 1);
    const auto list = rt::as<game::vo::discover::DiscoverHarborsVO>(main->discoverHarborsVO());
    ASSERT_TRUE(list && list->harbors);
    EXPECT_EQ(list->harbors->length(), 9u) << "the reply's harbours in the model";
    const auto world = WorldManager::existing();
    std::vector<std::string> names;
    for (int i = 0; i < world->harborLayer->numChildren(); ++i)
        names.push_back(world->harborLayer->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"harbor1", "harbor2", "harbor4", "harbor6", "harbor7", "harbor8", "harbor9",
                                               "harbor12", "harbor28"}))
        << "in harbour order";
    const auto own = rt::as<HarborPointMC>(world->harborLayer->getChildByName(u"harbor1"));
    ASSERT_TRUE(own);
    EXPECT_EQ(world->currentHarbor, own);
    EXPECT_TRUE(own->yoyoTweenMaxGl && own->yoyoTweenMaxUD) << "the fleet's harbour glows and bobs";
    const auto chart = game::module::navigate::Navigate::instance();
    EXPECT_EQ(chart->ngi()->data.as<game::vo::guild::GuildInfoVO>()->title, u"Tide Wardens") << "the champion guild";

    const auto seville = rt::as<HarborPointMC>(world->harborLayer->getChildByName(u"harbor2"));
    ASSERT_TRUE(seville);
    input.clickOn(namePath(*seville));
    const auto panel = game::module::navigate::ToNavigatePanel::existing();
    ASSERT_TRUE(panel);
    const auto record = panel->discoverSimpleHarborVO();
    ASSERT_TRUE(record);
    EXPECT_NE(record.get(), list->harbors->get(1).as<game::vo::discover::DiscoverSimpleHarborVO>().get()) << "a fresh record";
    EXPECT_EQ(record->harbor_id, 2u);
    EXPECT_EQ(record->title, u"Seville");
    EXPECT_EQ(record->type, u"1") << "chosen on the small map";
    EXPECT_EQ(record->scale, u"2");
    EXPECT_EQ(record->investments, u"local-11");
    EXPECT_EQ(record->invest_equity, 15u);
    ASSERT_TRUE(record->specialties);
    EXPECT_EQ(record->specialties->length(), 1u);
}

// Two voyages end to end (the application build): from the home harbour the bottom bar's sea
// chart button, a click on another discovered harbour's marker, the skip box ticked and okBtn:
// the "navigate/sail" reply lands at once, the target's home harbour shows and the role panel
// the spent supplies, and the voyage's report opens with the reply's subject and body, closed by
// its close button. A second voyage without the skip box sails the zoomed-in map and hands
// over once.
TEST_F(RunningClientTest, TwoVoyagesFromTheSeaChartReachTheirHarbours) {
    using game::module::navigate::HarborPointMC;
    using game::module::navigate::ToNavigatePanel;
    using game::module::world::WorldManager;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    const auto chartScene = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
    const auto& bar = hud->getBottomBar();
    // Home harbour, sea chart, the marker of harbour `to`, the skip box as wanted, okBtn.
    const auto sailTo = [&](const char16_t* marker, bool skip) {
        ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && testsupport::wheelZooms(); }));
        ASSERT_TRUE(bar->theaterBtn && bar->theaterBtn->stage());
        input.clickOn(namePath(*bar->theaterBtn));
        ASSERT_TRUE(settle([&] {
            const auto world = WorldManager::existing();
            return main->nowScene() == chartScene && world && world->harborLayer->getChildByName(marker) &&
                   !game::common::Common::isZooming();
        })) << "the chart's markers";
        const auto target = rt::as<HarborPointMC>(WorldManager::existing()->harborLayer->getChildByName(marker));
        ASSERT_TRUE(target);
        input.clickOn(namePath(*target));
        ASSERT_TRUE(settle([&] {
            const auto p = ToNavigatePanel::existing();
            return p && p->stage() && p->okBtn && p->okBtn->stage();
        })) << "the voyage panel";
        const auto panel = ToNavigatePanel::existing();
        const rt::String path = namePath(*panel);
        EXPECT_NE(path.indexOf(u".topLayer.toNavigatePanel"), -1) << path.toUtf8();
        if (panel->checkBox()->selected() != skip) input.clickOn(path + u".checkBox");
        EXPECT_EQ(panel->checkBox()->selected(), skip);
        input.clickOn(path + u".okBtn");
    };

    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*bar->inSideBtn()));
    sailTo(u"harbor2", true);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && main->harbor()->harbor_id == 2; }))
        << "the target's home harbour";
    EXPECT_EQ(main->role()->harbor_id, 2u);
    EXPECT_NE(hud->getRoleInfo()->suppliestext->text().indexOf(u"170"), -1)
        << hud->getRoleInfo()->suppliestext->text().toUtf8();
    using game::module::information::report::ReportInfo;
    rt::Ref<ReportInfo> report;
    ASSERT_TRUE(settle([&] {
        report = ReportInfo::instance();
        return report && report->stage() && report->isShow();
    })) << "the voyage's report";
    EXPECT_EQ(report->titl->text(), u"Fair wind");
    EXPECT_EQ(report->content->text(), u"A fair wind carried the fleet to Seville.");
    input.clickOn(namePath(*report->closeBtn()));
    ASSERT_TRUE(settle([&] { return !report->isShow(); })) << "closed by its close button";
    auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "navigate/sail"), 1);

    std::vector<std::string> voyage;
    rt::Connections listeners;
    const auto& world = WorldManager::getInstance();
    for (const char16_t* type : {WorldManager::MOVE_START, WorldManager::MOVE_OVER})
        listeners.add(*world, type, this, type, [&voyage](rt::Event& e) { voyage.push_back(e.type().toUtf8()); });
    sailTo(u"harbor4", false);
    ASSERT_TRUE(settle([&] { return world->moveTweenMax() != nullptr; })) << "the ship sails";
    EXPECT_TRUE(world->isZoomIn()) << "on the zoomed-in map";
    EXPECT_NE(main->nowScene(), harbourScene);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && main->harbor()->harbor_id == 4; }))
        << "the second target's home harbour";
    advance(20000);
    EXPECT_EQ(voyage, (std::vector<std::string>{"moveStart", "moveOver"})) << "one voyage, one hand-over";
    // The voyage's own reply: the bundled server answers each harbour as a voyage from home.
    EXPECT_NE(hud->getRoleInfo()->suppliestext->text().indexOf(u"180"), -1);
    actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "navigate/sail"), 2);
}

// The notice board's harbour tip on the running client (the application build, as the headless
// client is): the pointer onto the board's title by its name path shows the tip on the top layer
// 0.3 s later with the login information's harbour, and moving off takes it away; the board's
// holder line names the harbour's top investor.
TEST_F(RunningClientTest, TheNoticeBoardShowsTheHarbourTipOfTheLoginInformation) {
    using game::module::gameUI::HarborInforToolTip;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    auto board = rt::as<game::module::gameUI::NoticeBoard>(hud->getChildByName(u"noticeBoard"));
    ASSERT_TRUE(board);
    ASSERT_TRUE(settle([&] { return static_cast<bool>(board->harbor()); }));
    auto reply = rt::JSON::parse(std::string_view(testsupport::readFileBytes(
        bundledContent() / "server/replies/login/getlogininfo.json")));
    rt::Value harbour = rt::getProperty(reply, u"harbor");
    // The holder line names the harbour's top investor under its caption.
    EXPECT_EQ(board->vipLabeText->text(), game::common::lang(u"9100002"));
    EXPECT_EQ(board->vipUserText->text(), rt::toString(rt::getProperty(harbour, u"top_user_nickname")));
    EXPECT_FALSE(board->vipUserText->text().isEmpty());

    // The pointer on the middle of the harbour's name: the level, placed after the name's text,
    // leaves the name's box free there.
    auto& input = player();
    const auto name = testsupport::centreOnStage(*board->harborNameText);
    input.move(name.x, name.y);
    EXPECT_EQ(input.driver().hitTarget(name.x, name.y), board->harborNameText.get());
    advance(300);
    auto tip = HarborInforToolTip::existing();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->parent());
    EXPECT_EQ(tip->parent()->name(), rt::String(u"topLayer"));
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->alpha(), 1);
    EXPECT_EQ(tip->harborNameText->text(), rt::toString(rt::getProperty(harbour, u"title")));
    EXPECT_EQ(tip->lvText->text(), game::common::lang(u"9100001") + rt::toString(rt::getProperty(harbour, u"scale")));
    ASSERT_TRUE(tip->progressbar);
    EXPECT_EQ(tip->progressbar->currentFrame(),
              static_cast<std::int32_t>(rt::toNumber(rt::getProperty(harbour, u"prosperity")) * 100 /
                                        rt::toNumber(rt::getProperty(harbour, u"next_scale_prosperity"))));

    input.move(rt::Stage::getInstance()->stageWidth() - 1, rt::Stage::getInstance()->stageHeight() - 1);
    advance(300);
    EXPECT_FALSE(tip->parent()) << "off its layer once the pointer left the board";
}

// The anti-addiction form on the running client, booted over login information whose play-time
// state asks for it: the fatigue indicator opened it; closed, the indicator's button by its name
// path opens it again; the values typed into both inputs go out with "login/idcard" on submit,
// and that reply's state (no form asked) closes the form and lands in MainVO.fcm.
TEST_F(RunningClientTest, TheAntiAddictionFormOpensThroughTheFatigueIndicatorAndSubmits) {
    using game::module::gameUI::FCMView;
    ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", R"("notify": false)", R"("notify": true)");
    LocalServer server(content.options(kSignKey));
    Settings s = settingsFor(content.dir(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto shown = [] {
        auto form = FCMView::existing();
        return form && form->parent() && form->isShow();
    };
    ASSERT_TRUE(settle(shown)) << "the login information's state opened the form";

    auto pathOf = [](rt::DisplayObject* d) {
        std::string path;
        for (; d && d != rt::Stage::getInstance().get(); d = d->parent().get())
            path = d->name().toUtf8() + (path.empty() ? "" : "." + path);
        return path;
    };
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getActivityList() && hud->getActivityList()->fatigue());
    const std::string button = pathOf(hud->getActivityList()->fatigue()->fcmBtn().get());
    FCMView::existing()->closePanel();
    ASSERT_TRUE(settle([&] { return !FCMView::existing()->parent(); }));
    auto& input = player();
    input.clickOn(rt::String::fromUtf8(button));
    ASSERT_TRUE(settle(shown)) << "the indicator's button opened it again";

    const auto form = FCMView::existing();
    const std::string formPath = pathOf(form.get());
    input.clickOn(rt::String::fromUtf8(formPath + ".truename.inputTxet"));
    input.type(u"Li Lei");
    input.clickOn(rt::String::fromUtf8(formPath + ".idcard.inputTxet"));
    input.type(u"110105199001011234");
    const auto before = game::model::MainModelLocator::getInstance()->main->fcm();
    ASSERT_TRUE(before && before->notify);
    input.clickOn(rt::String::fromUtf8(formPath + ".submitBtn"));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return main->fcm() != before; })) << "the reply's state arrived";
    EXPECT_FALSE(main->fcm()->notify);
    EXPECT_EQ(main->fcm()->yield, 100u);
    EXPECT_FALSE(form->parent());
    const auto monitor = game::net::Service::getInstance(u"login4")->monitorNetVO();
    EXPECT_EQ(monitor->action, u"login/idcard");
    EXPECT_EQ(rt::toString(rt::getProperty(monitor->urlVariablesData, u"truename")), u"***");
    EXPECT_EQ(rt::toString(rt::getProperty(monitor->urlVariablesData, u"idcard")), u"***");
}

// The bulletin strip on the running client (app build): above the chat it shows bulletin 0 of
// the login information's block; once the bottom bar is put away, its tip icon, clicked by its
// name path, opens the bulletin window listing the block's three bulletins.
TEST_F(RunningClientTest, TheBulletinStripShowsTheLoginBulletinsAndItsTipOpensTheWindow) {
    using game::module::gameUI::chatnew::announcement::Announcement;
    using game::module::gameUI::chatnew::announcement::AnnouncementItem;
    using game::module::gameUI::chatnew::announcement::AnnouncementWindow;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::common::AppConfig::isApp());
    auto reply = rt::JSON::parse(std::string_view(
        testsupport::readFileBytes(bundledContent() / "server/replies/login/getlogininfo.json")));
    auto bulletins = rt::getProperty(rt::getProperty(reply, u"bulletin"), u"bulletins").as<rt::Array>();
    ASSERT_TRUE(bulletins && bulletins->length() == 3);
    auto text = [&](std::size_t i) { return rt::toString(rt::getProperty(bulletins->get(i), u"text")); };

    auto strip = rt::as<Announcement>(game::module::gameUI::chatnew::ChatNew::getInstance()->announcement());
    ASSERT_TRUE(strip);
    ASSERT_TRUE(strip->stage()) << "above the chat, on the stage";
    ASSERT_TRUE(strip->bulletin());
    EXPECT_EQ(strip->bulletin()->bulletins->length(), 3);
    EXPECT_EQ(strip->announcementText->htmlText(), text(0));
    EXPECT_GT(strip->announcementTextAPPWidth, 0u) << "the app build's strip is as wide as 0.6 of the game area";
    EXPECT_EQ(strip->announceShape()->width(), strip->announcementTextAPPWidth) << "and so is its mask";

    // The bottom bar lies over the strip until the player puts it away with its toggle (the
    // right-hand menu shows in its place).
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->appChangeBottomBtn());
    player().clickOn(namePath(*hud->appChangeBottomBtn()));
    ASSERT_FALSE(hud->getBottomBar()->visible());
    ASSERT_TRUE(strip->visible());
    player().clickOn(namePath(*strip) + u".announcementTip");
    ASSERT_TRUE(settle([] { return AnnouncementWindow::exists() && AnnouncementWindow::getInstance()->parent(); }));
    const auto window = AnnouncementWindow::getInstance();
    std::vector<rt::String> listed, expected;
    for (int i = 0; i < window->list()->numChildren(); ++i)
        if (auto row = rt::as<AnnouncementItem>(window->list()->getChildAt(i))) listed.push_back(row->titleText->htmlText());
    for (std::size_t i = 0; i < 3; ++i) expected.push_back(text(i));
    EXPECT_EQ(listed, expected);
}

// Two purchases end to end: the HUD story widget's clear button, clicked by its name path, opens
// the clear dialog with the price; OK sends "role/clear_cd", whose reply readies the widget and
// lowers the role panel's gold. Then the role's name opens the rename dialog, a typed name and
// OK send "role/change_nickname", and the reply's role carries the typed name to the model and
// the role panel.
TEST_F(RunningClientTest, TheStoryCoolDownIsClearedForGoldAndTheRoleIsRenamed) {
    using game::module::gameUI::GameUI;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getCDList() && hud->getRoleInfo());
    const auto& story = hud->getCDList()->_storyCD;
    ASSERT_TRUE(story && story->clearCDBtn && story->clearCDBtn->visible()) << story->cdText->text().toUtf8();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    const auto gold = main->role()->gold;
    auto& input = player();

    const rt::String clearPath = namePath(*story->clearCDBtn);
    EXPECT_NE(clearPath.indexOf(u"_cdList.storyCD.clearCDBtn"), -1) << clearPath.toUtf8();
    input.clickOn(clearPath);
    auto clear = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(settle([&] { return clear && clear->isShow(); }));
    EXPECT_EQ(clear->value->cd_name, u"story");
    EXPECT_EQ(clear->goldText1->text(), u"1") << "ceil(1 / 10^7 x the seconds left)";
    input.clickOn(namePath(*clear->okBtn));
    ASSERT_TRUE(settle([&] { return main->role()->gold < gold; }));
    EXPECT_EQ(game::net::Service::getInstance(u"role3")->monitorNetVO()->action, u"role/clear_cd");
    EXPECT_EQ(main->role()->gold, gold - 1);
    EXPECT_EQ(hud->getRoleInfo()->gold->text(), rt::toString(rt::Value(main->role()->gold)));
    ASSERT_TRUE(settle([&] { return story->cdText->text().indexOf(u"ready") != -1; })) << story->cdText->text().toUtf8();
    EXPECT_FALSE(clear->isShow());

    // The role's name shows once the role panel is unfolded from its head.
    testsupport::unfoldRolePanel(input, *hud->getRoleInfo());
    input.clickOn(namePath(*hud->getRoleInfo()->userName));
    auto rename = game::module::gameUI::ChangeNamePanel::existing();
    ASSERT_TRUE(settle([&] { return rename && rename->isShow(); }));
    ASSERT_TRUE(rename->nameText());
    input.clickOn(namePath(*rename->nameText()));
    input.type(u"Anne Bonny");
    input.clickOn(namePath(*rename->okBtn));
    ASSERT_TRUE(settle([&] { return main->role()->nickname == u"Anne Bonny"; }));
    EXPECT_EQ(game::net::Service::getInstance(u"role9")->monitorNetVO()->action, u"role/change_nickname");
    EXPECT_NE(hud->getRoleInfo()->userName->text().indexOf(u"Anne Bonny"), -1) << hud->getRoleInfo()->userName->text().toUtf8();
    ASSERT_TRUE(settle([&] { return !rename->isShow(); })) << "closed once the name was taken";
}

// The harbour boss's battle end to end: a living boss in the home harbour (added to the login
// information), the bottom bar to the harbour, a click on the boss through the input driver,
// "harbor/attack_boss" with its battle id, "battle/show" with the bundled report, and the battle
// scene current with that report in the battle model and its libraries loaded from the content.
TEST_F(RunningClientTest, TheHarbourBossAttackPlaysTheFetchedBattleReport) {
    using game::module::mainHarbor::MainHarbor;
    using game::vo::battle::BattleReportVO;
    ContentCopy content;
    const std::string reply = "server/replies/login/getlogininfo.json";
    std::string text = testsupport::readFileBytes(content.dir() / reply);
    ASSERT_EQ(text.rfind("{", 0), 0u);
    // The bundled boss game and boss lie in harbour 28: this run's boss lies in the home harbour.
    for (const char* key : {"\"games\":", "\"boss\":"})
        if (const auto at = text.find(key); at != std::string::npos) text.replace(at, std::strlen(key) - 1, std::string(key, std::strlen(key) - 2) + "_bundled\"");
    content.write(reply, "{\n  \"boss\": {\"boss_id\": 1, \"level\": 10, \"harbor_id\": 1, \"life\": 4000, "
                         "\"total_life\": 5000, \"left_seconds\": 600},\n" + text.substr(1));
    // One attack that beats the boss at once (the bundled attack first leaves it alive).
    content.write("server/replies/harbor/attack_boss.json",
                  R"({"battle_id": "boss_battle_1", "boss": {"boss_id": 1, "level": 10, "harbor_id": 1, "life": 0,
                      "total_life": 5000, "left_seconds": 0}})");
    LocalServer server(content.options(kSignKey));
    Settings s = settingsFor(content.dir(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    input.clickOn(namePath(*hud->getBottomBar()->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene && MainHarbor::existing(); }));
    auto harbour = MainHarbor::existing();
    ASSERT_TRUE(settle([&] { return harbour->bossBg() && harbour->bossBg()->stage(); })) << "the boss lies here";

    input.clickOn(namePath(*harbour->bossBg()));
    const auto fightScene = static_cast<std::int32_t>(game::common::SceneName::FIGHT);
    ASSERT_TRUE(settle([&] { return main->nowScene() == fightScene; })) << "the battle scene comes";
    EXPECT_TRUE(game::module::fight::isFight(rt::as<rt::Object>(manager->scene()).get()));
    const auto& report = game::model::FightModelLocator::getInstance()->battleReportData;
    ASSERT_TRUE(report);
    EXPECT_EQ(report->reportFID, u"boss_battle_1") << "fetched by the attack's battle id";
    EXPECT_TRUE(report->is_allow_skip);
    EXPECT_TRUE(report->isBossBattle());
    EXPECT_EQ(report->battles->length(), 5u);
    ASSERT_TRUE(report->original() && report->original()->leftPlayer && report->original()->rightPlayer);
    EXPECT_EQ(report->original()->leftPlayer->nickname, main->role()->nickname);
    EXPECT_EQ(report->original()->rightPlayer->nickname, u"Kraken");
    EXPECT_EQ(report->original()->ships->length(), 5u);
    EXPECT_EQ(BattleReportVO::CURRENT_BATTLE_DATA().get(), report.get());
    EXPECT_EQ(game::model::BossModelLocator::getInstance()->bossBattleVO->battle_id(), u"boss_battle_1");
    // The report's ship figures and the battle's effects came from the content.
    for (const char16_t* symbol : {u"battle.ships.M_0001_L", u"battle.ships.S_0001_L", u"battle.ships.M_0007_R",
                                   u"battle.ships.M_0002_R", u"fight.effect.ShipDeath"})
        EXPECT_TRUE(assets::Symbols::create<rt::MovieClip>(symbol)) << rt::String(symbol);
    for (const char16_t* sheet : {u"fight.effect.BaoJi", u"fight.effect.BattleIsSpray"})
        EXPECT_TRUE(assets::Symbols::createBitmap(sheet)) << rt::String(sheet) << ": the crit and the miss";
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "harbor/attack_boss"), 1);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "battle/show"), 1);
    EXPECT_FALSE(manager->lockLayer() && manager->lockLayer()->visible()) << "the input lock is off";

    // The battle plays; the end button skips to the finish panel with the scripted result, replay
    // plays it again without a second fetch, and back returns to the home harbour.
    auto fight = game::module::fight::Fight::instance();
    ASSERT_TRUE(settle([&] { return fight->stage() && fight->endBtn->visible(); })) << "the battle plays, its end button up";
    input.clickOn(namePath(*fight->endBtn));
    auto finish = fight->finish();
    ASSERT_TRUE(settle([&] { return finish->visible() && finish->stage(); })) << "the finish panel shows";
    EXPECT_EQ(finish->finishImg->numChildren(), 1) << "the win icon";
    EXPECT_EQ(game::common::lang(u" "), u" ") << "the panel's title text is a blank";
    EXPECT_EQ(finish->_resultView->resultLayer()->numChildren(), 4) << "gold and military, each with its amount";
    input.clickOn(namePath(*finish->replayBtn));
    ASSERT_TRUE(settle([&] { return !finish->visible() && fight->endBtn->visible(); })) << "played again";
    input.clickOn(namePath(*fight->endBtn));
    ASSERT_TRUE(settle([&] { return finish->visible() && finish->stage(); }));
    input.clickOn(namePath(*finish->backBtn));
    ASSERT_TRUE(settle([&] { return main->nowScene() == harbourScene; })) << "back in the home harbour";
    const auto after = server.gameActions();
    EXPECT_EQ(std::count(after.begin(), after.end(), "battle/show"), 1) << "the replay fetched nothing";

    // The attack's reply left the boss beaten: the harbour builds no figure, and a click on the
    // boss's place tells that the boss is beaten instead of attacking again.
    const auto& beaten = game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO();
    ASSERT_TRUE(beaten);
    EXPECT_EQ(beaten->life, 0);
    EXPECT_EQ(beaten->total_life, 5000u);
    ASSERT_TRUE(settle([&] { return MainHarbor::existing() && MainHarbor::existing()->bossBg() &&
                                    MainHarbor::existing()->bossBg()->stage(); }));
    harbour = MainHarbor::existing();
    EXPECT_FALSE(harbour->bossImg && harbour->bossImg->stage() && harbour->bossImg->alpha() > 0) << "no living boss shown";
    std::vector<rt::String> tips;
    auto listener = rt::Stage::getInstance()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (auto* item = dynamic_cast<game::module::gameUI::result::ResultItem*>(e.target()))
            tips.push_back(item->leftGameTextField() ? item->leftGameTextField()->text() : rt::String(u""));
    });
    input.clickOn(namePath(*harbour->bossBg()));
    const rt::String defeated = game::common::lang(u"2501018");
    EXPECT_NE(defeated.indexOf(u"defeated"), -1) << defeated.toUtf8();
    ASSERT_TRUE(settle([&] {
        return std::any_of(tips.begin(), tips.end(), [&](const rt::String& t) { return t.indexOf(defeated) != -1; });
    })) << (tips.empty() ? "no tip" : tips.back().toUtf8());
    rt::Stage::getInstance()->removeEventListener(rt::Event::ADDED, listener);
    const auto last = server.gameActions();
    EXPECT_EQ(std::count(last.begin(), last.end(), "harbor/attack_boss"), 1) << "no second attack";
}

// The reward feedback of a coin purchase: the role panel's add-coins button opens the coin dialog
// and its OK buys; the reply's coins and gold land in the model and the role panel, its result
// items start on the rim layer (the coins item flies to the coin icon and goes back to the pool,
// the gold loss rises), and the chest's panel in the lower right opens the inventory and goes.
TEST_F(RunningClientTest, ACoinPurchaseShowsItsRewardsAndTheChestPanelOpensTheInventory) {
    using game::module::gameUI::GameUI;
    using game::module::gameUI::result::ResultItem;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    std::vector<std::string> opened;
    game::common::opener::recorder() = [&](const std::string& call) { opened.push_back(call); };
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getRoleInfo() && hud->getRoleInfo()->addCoinsBtn);
    const auto& rolePanel = hud->getRoleInfo();
    auto& input = player();
    ASSERT_TRUE(settle([&] { return rolePanel->addCoinsBtn->visible(); })) << "the coin purchase's feature shows it";
    testsupport::unfoldRolePanel(input, *rolePanel);  // the button lies outside the folded panel
    input.clickOn(namePath(*rolePanel->addCoinsBtn));
    using game::module::gameUI::SupplementCoinsPanel;
    ASSERT_TRUE(settle([] {
        auto dialog = SupplementCoinsPanel::existing();
        return dialog && dialog->parent() && dialog->okBtn && dialog->okBtn->visible() && dialog->selectnum != 0;
    })) << "the coin dialog with its offer";

    // The rim layer's strips as they start.
    std::vector<rt::Ref<ResultItem>> started;
    rt::Stage::getInstance()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (auto* item = dynamic_cast<ResultItem*>(e.target())) started.push_back(item->self<ResultItem>());
    });
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    input.clickOn(namePath(*SupplementCoinsPanel::existing()->okBtn));
    ASSERT_TRUE(settle([&] { return main->role()->coins == 13500; })) << "the purchase's reply";
    EXPECT_EQ(main->role()->gold, 498u);
    EXPECT_EQ(rolePanel->gold->text(), u"498");
    EXPECT_EQ(game::net::Service::getInstance(u"role6")->monitorNetVO()->action, u"role/coins_purchase");
    // The gold loss first (by its key): it rises and fades.
    ASSERT_TRUE(settle([&] { return !started.empty(); }));
    const auto gold = started[0];
    EXPECT_EQ(gold->_type, u"GOLD");
    EXPECT_FALSE(gold->_isAdd);
    EXPECT_EQ(gold->parent()->name(), u"rimLayer");
    const double goldY = gold->y();
    ASSERT_TRUE(settle([&] { return gold->y() < goldY - 100; })) << "risen";
    // Then the coins, the chest and the tip; the coins fly to the role panel's coin icon.
    ASSERT_TRUE(settle([&] { return started.size() >= 4; })) << "gold, coins, the chest and the tip";
    const auto coins = started[1];
    EXPECT_EQ(coins->_type, u"COINS");
    const auto coinIcon = rolePanel->getCoinIconPoint();
    ASSERT_TRUE(settle([&] { return !coins->parent(); })) << "the coins' flight ends";
    EXPECT_NEAR(coins->x(), coinIcon->x, 2);
    EXPECT_NEAR(coins->y(), coinIcon->y, 2);
    EXPECT_GE(rt::kit::ObjectPool::pooled(ResultItem::staticClassInfo().qualifiedName()), 1u) << "back in the pool";

    // The chest's panel in the lower right; its link opens the inventory and takes it away.
    const auto chest =
        rt::as<game::module::gameUI::result::FlyResultItemPanel>(game::net::ResultManager::getInstance()->flyResultItemPanel());
    ASSERT_TRUE(chest);
    ASSERT_TRUE(settle([&] { return chest->visible() && chest->alpha() == 1; }));
    const double W = game::common::CommonNew::gameStageWidth(), H = game::common::CommonNew::gameStageHeight();
    EXPECT_NEAR(chest->x() + chest->width(), W - 10, 1) << "the app build: 10 from the right edge";
    EXPECT_NEAR(chest->y() + chest->height(), H - 10, 1);
    EXPECT_EQ(chest->parent()->name(), u"topLayer");
    input.clickOn(namePath(*chest->toUseTxt()));
    EXPECT_FALSE(chest->parent());
    EXPECT_NE(std::find(opened.begin(), opened.end(), "showItem:itemsTab||false"), opened.end())
        << (opened.empty() ? "" : opened.back());
    game::common::opener::recorder() = nullptr;
}

// The chest of a coin purchase shows its item tip: the pointer over the chest panel's picture,
// moved there by its name path, brings the item tip onto the top layer with the chest's name in
// its rarity colour, its kind line and its source line; moving off takes it away.
TEST_F(RunningClientTest, TheCoinPurchasesChestPanelShowsTheChestsItemTip) {
    using game::module::gameUI::GameUI;
    using game::module::gameUI::ItemTipPanel;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getRoleInfo() && hud->getRoleInfo()->addCoinsBtn);
    const auto& rolePanel = hud->getRoleInfo();
    auto& input = player();
    ASSERT_TRUE(settle([&] { return rolePanel->addCoinsBtn->visible(); }));
    testsupport::unfoldRolePanel(input, *rolePanel);
    input.clickOn(namePath(*rolePanel->addCoinsBtn));
    using game::module::gameUI::SupplementCoinsPanel;
    ASSERT_TRUE(settle([] {
        auto dialog = SupplementCoinsPanel::existing();
        return dialog && dialog->parent() && dialog->okBtn && dialog->okBtn->visible() && dialog->selectnum != 0;
    }));
    input.clickOn(namePath(*SupplementCoinsPanel::existing()->okBtn));
    ASSERT_TRUE(settle([] {
        const auto chest =
            rt::as<game::module::gameUI::result::FlyResultItemPanel>(game::net::ResultManager::getInstance()->flyResultItemPanel());
        return chest && chest->parent() && chest->visible() && chest->alpha() == 1 && chest->_gameLoader->width() > 0;
    })) << "the chest's panel with its picture";
    const auto chest =
        rt::as<game::module::gameUI::result::FlyResultItemPanel>(game::net::ResultManager::getInstance()->flyResultItemPanel());

    input.moveOn(namePath(*chest->_gameLoader));
    const auto& tip = ItemTipPanel::getInstance();
    ASSERT_TRUE(settle([&] { return tip->isShow() && tip->alpha() == 1; })) << "the hover tip after its delay";
    ASSERT_TRUE(tip->parent());
    EXPECT_EQ(tip->parent()->name(), u"topLayer");
    EXPECT_EQ(tip->titleText->text(), u"Wooden chest");
    EXPECT_EQ(tip->titleText->textColor(), game::vo::item::ItemBasicVO::rareColor(1));
    EXPECT_EQ(tip->placeText->htmlText(), u"Chest") << "the kind line of a chest";
    EXPECT_EQ(tip->introductionText->htmlText(),
              u"Holds a few coins.\n<font color='#dfcc94'>" + game::common::lang(u"710123") +
                  u"Coin purchases and story chests</font>");
    EXPECT_FALSE(tip->closeBtn()->visible()) << "a hover tip carries no close button";

    input.move(1, 1);
    ASSERT_TRUE(settle([&] { return !tip->isShow() && !tip->parent(); })) << "moving off takes it away";
}

// The main city's buildings: pointing at the exchange shows every building's name label, and a
// click on it opens the exchange window through the UI manager's opener.
TEST_F(RunningClientTest, TheCitysBuildingsShowTheirNamesAndTheExchangeOpensItsWindow) {
    using game::module::mainCity::BuildingItem;
    using game::module::mainCity::MainCity;
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto& input = player();
    auto city = rt::as<MainCity>(manager->iMainCity());
    ASSERT_TRUE(city);
    ASSERT_TRUE(settle([&] { return city->buildingInfo()->getChildByName(u"1") != nullptr; }));
    const auto& info = city->buildingInfo();
    std::vector<rt::Ref<BuildingItem>> buildings;
    for (int i = 0; i < info->numChildren(); ++i)
        if (auto b = rt::as<BuildingItem>(info->getChildAt(i))) buildings.push_back(b);
    ASSERT_EQ(buildings.size(), 7u);
    const auto exchange = rt::as<BuildingItem>(info->getChildByName(u"1"));
    ASSERT_TRUE(exchange && exchange->view);
    EXPECT_EQ(exchange->nameText->text(), game::common::lang(u"041101"));
    input.moveOn(namePath(*exchange));
    ASSERT_TRUE(settle([&] {
        return std::all_of(buildings.begin(), buildings.end(), [](const auto& b) {
            return b->introId == u"005" || (b->nameText->visible() && b->nameText->alpha() == 1);
        });
    })) << "every building's name shows";
    input.clickOn(namePath(*exchange));
    ASSERT_TRUE(settle([&] { return static_cast<bool>(manager->nowWindow()); })) << "the exchange window";
}

// The road checks fail a road whichever fixture it takes: a failed class lookup, and the debug
// console left over the game, each fail the road once (a road that expects the console says so).
namespace {

void expectTheRoadChecksToFail(const std::function<void()>& checkRoadEnd, const std::function<void()>& expectConsole) {
    checkRoadEnd();  // the start-up's own, reported alone
    game::utils::debug::Debug::trace(u"a trace");
    EXPECT_NONFATAL_FAILURE(checkRoadEnd(), "the debug console shows over the game: a trace");
    // A failed lookup shows on the console too; with the console expected, the lookup alone fails.
    expectConsole();
    EXPECT_FALSE(game::utils::Initialization::getInstance(u"road.NoSuchSymbol"));
    EXPECT_NONFATAL_FAILURE(checkRoadEnd(), "a screen asked for a symbol that is not there: 资源获取出错className:road.NoSuchSymbol");
    expectConsole();  // the road ends with the console it expects
}

}  // namespace

TEST_F(RunningClientTest, ARoadWithAFailedLookupOrEndingWithTheConsoleFails) {
    LocalServer server(bundledOptions());
    Settings s = settingsFor(bundledContent(), server);
    s.until = "homeScene";
    s.debug = true;  // the debug console shows in a debug run
    auto client = start(s);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    expectTheRoadChecksToFail([this] { checkRoadEnd(); }, [this] { expectConsole(); });
}

namespace {

class BundledRoadChecksTest : public BundledClientFixture {};

TEST_F(BundledRoadChecksTest, ARoadWithAFailedLookupOrEndingWithTheConsoleFails) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.debug = true; });  // the debug console shows in a debug run
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    expectTheRoadChecksToFail([this] { checkRoadEnd(); }, [this] { expectConsole(); });
}

}  // namespace
