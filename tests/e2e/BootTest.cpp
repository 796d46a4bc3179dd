// The client's start-up in process on the real clock, against the bundled local servers over
// the repository's content: the whole road to the summary (the wired client applying the
// scripted replies' common state to the model on the way), stops at milestones, and the
// failures of the road (missing and broken content, a game server that refuses, stays silent
// or answers nonsense), each ending with a clear error and nothing written half.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <pugixml.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/SymbolCatalogue.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/SoundManagerExtends.h"
#include "game/controls/CreateRoleController.h"
#include "game/events/createRole/CreateRoleEvent.h"
#include "game/events/createRole/RepeatNameEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelNeighbours.h"
#include "game/net/NetNeighbours.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/utils/Log.h"
#include "assets/SymbolRegistry.h"
#include "game/module/createRole/CreateRole.h"
#include "main/Boot.h"
#include "main/CreateRoleDriver.h"
#include "main/Settings.h"
#include "rt/Date.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/String.h"
#include "support/HttpTestServer.h"
#include "support/LargeStaticData.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/SlotStandIns.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

namespace fs = std::filesystem;
using client::Boot;
using client::BootSummary;
using client::Settings;
using testsupport::HttpReply;
using testsupport::HttpTestServer;
using testsupport::LocalServer;
using testsupport::bundledContent;
using testsupport::TempDir;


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

std::vector<std::string> reachedNames(const BootSummary& s) {
    std::vector<std::string> names;
    for (const auto& m : s.milestones) names.push_back(m.first);
    return names;
}

// The start-up libraries of the app build in language en, and the distinct symbols they define.
const std::vector<std::string> kStartUpLibraries = testsupport::startUpLibraryFiles("en");
std::size_t startUpSymbols() {
    std::set<std::string> names;
    for (const std::string& lib : kStartUpLibraries)
        for (const auto& sym :
             assets::SymbolCatalogue::parse(testsupport::readFileBytes(bundledContent() / lib), rt::String::fromUtf8(lib)).symbols)
            if (!rt::getDefinitionByName(sym.name)) names.insert(sym.name.toUtf8());
    return names.size();
}

// A copy of the bundled content to break.
class ContentCopy {
public:
    ContentCopy() { fs::copy(bundledContent(), dir_.path() / "content", fs::copy_options::recursive); }
    fs::path dir() const { return dir_.path() / "content"; }
    void remove(const std::string& rel) const { ASSERT_TRUE(fs::remove(dir() / rel)) << rel; }
    void write(const std::string& rel, const std::string& text) const { testsupport::writeFileBytes(dir() / rel, text); }
    LocalServer::Options options() const {
        LocalServer::Options o;
        o.contentDir = dir();
        return o;
    }

private:
    TempDir dir_{"boot-content"};
};

// What the storage folder holds is whole: every file a complete JSON store, no temporary or
// set-aside file.
void expectNothingWrittenHalf(const fs::path& storage) {
    if (!fs::exists(storage)) return;
    for (const auto& e : fs::recursive_directory_iterator(storage)) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(e.path().string());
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
    BootSummary summary;
    int exitCode = -1;
    std::vector<std::string> progress;
    std::vector<std::string> errors;
};

class BootTest : public ::testing::Test {
protected:
    void SetUp() override { freshState(); }

    // The game's own diagnostics go to the test's log, not to the terminal. Every slot starts
    // as a recorded stand-in: the start-up's wiring puts the real functions over those whose
    // subsystems are built, and the others stay stand-ins.
    void freshState() {
        game::utils::Log::setTraceSink([this](const rt::String& l) { gameLog.push_back(l.toUtf8()); });
        for (auto slots : {game::net::NetNeighbours::get().slots(), game::model::ModelNeighbours::get().slots(),
                           game::commands::common::UpdateCommand::neighbours().slots()})
            testsupport::recordSlots(slots, [this](const std::string& l) { standInCalls.push_back(l); });
    }

    Settings settingsFor(const fs::path& content) const {
        Settings s;
        s.contentDir = content.string();
        s.storageDir = (storage.path() / "state").string();
        s.headless = true;
        return s;
    }

    // Runs one start-up to its end on the real clock (bounded).
    Outcome boot(const Settings& s, int limitMs = 30000) {
        Outcome out;
        {
            Boot b(s, {[&](const std::string& l) { out.progress.push_back(l); },
                       [&](const std::string& l) { out.errors.push_back(l); }});
            int finishedCalls = 0;
            b.onFinished = [&] { ++finishedCalls; };
            b.start();
            rt::EventLoop::current().runUntil([&] { return b.finished(); }, limitMs);
            EXPECT_TRUE(b.finished()) << "the start-up did not end within " << limitMs << " ms";
            EXPECT_EQ(finishedCalls, b.finished() ? 1 : 0);
            out.summary = b.summary();
            out.exitCode = b.exitCode();
        }
        return out;
    }

    // A fresh client for the next start-up in the same test.
    void freshClient() {
        rt::Singletons::reset();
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
        EXPECT_NE(Boot::describe(o.summary).find("start-up failed at " + step), std::string::npos);
        // Every milestone before the failing step was reached, none after it.
        std::vector<std::string> before;
        if (client::milestoneIndex(step) >= 0)
            for (const auto& n : milestoneNames()) {
                if (n == step) break;
                before.push_back(n);
            }
        if (o.summary.at("regions") < 0 && !before.empty() && before.front() == "regions") before.erase(before.begin());
        EXPECT_EQ(reachedNames(o.summary), before);
        expectNothingWrittenHalf(storage.path());
    }

    TempDir storage{"boot-storage"};
    std::vector<std::string> gameLog;
    std::vector<std::string> standInCalls;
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
    LocalServer server(content.options());
    Settings s = settingsFor(content.dir());
    s.platformUrl = server.platformUrl();
    s.until = "staticData";

    const Outcome out = boot(s);
    ASSERT_TRUE(out.summary.ok) << out.summary.error;
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(reachedNames(out.summary), namesUpTo("staticData"));
    // The start-up tables hold tens of thousands of rows (the bundled ones far fewer).
    EXPECT_GE(out.summary.staticRows, 10000u);
}

TEST_F(BootTest, BootsTheBundledContentThroughTheRegionListToTheSummary) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer server(o);
    Settings s = settingsFor(bundledContent());
    s.platformUrl = server.platformUrl();
    // Counted before the boot defines them (afterwards every name is known).
    const std::size_t symbols = startUpSymbols();

    const Outcome out = boot(s);
    const BootSummary& sum = out.summary;
    ASSERT_TRUE(sum.ok) << sum.error;
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(out.errors.empty());
    EXPECT_EQ(reachedNames(sum), milestoneNames());
    for (std::size_t i = 1; i < sum.milestones.size(); ++i) EXPECT_LE(sum.milestones[i - 1].second, sum.milestones[i].second);
    EXPECT_LE(sum.at("serverTime"), sum.elapsedMs);

    // The region list chose the bundled servers and the language of its recommended server.
    EXPECT_EQ(sum.service, server.gameUrl());
    EXPECT_EQ(sum.resServer, server.contentUrl());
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
    for (const char16_t* file : {u"/assets/swf/UI.swf", u"/assets/swf/MainUI.swf", u"/assets/swf/AppView.swf"}) {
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
        auto lib = std::find_if(libs.begin(), libs.end(), [](const auto& l) { return l.url.contains(u"/assets/swf/GameUIView.swf"); });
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
    EXPECT_EQ(std::round(sum.serverGapMs / 3600000), deviceZoneHours - 8);

    // The start-up wired the client (the main controller) and signed in with the account "test":
    // the login information's common state and its own keys reached the models.
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_TRUE(role) << "the reply's role did not reach the main state";
    EXPECT_EQ(role->nickname.toUtf8(), "Captain");
    EXPECT_EQ(role->level, 12u);
    EXPECT_EQ(sum.role, "Captain");
    EXPECT_EQ(sum.uid, "10001");
    EXPECT_EQ(game::common::Common::uid().toUtf8(), "10001");
    EXPECT_FALSE(game::common::Common::s_ver().isEmpty());
    const auto& config = game::common::Config::getInstance();
    EXPECT_EQ(config->chatServerAddr.toUtf8(), "127.0.0.1");
    EXPECT_EQ(config->chatServerPort, static_cast<std::uint32_t>(server.chatPort()));
    EXPECT_EQ(config->chatServerKey.toUtf8(), server.chatKey());
    EXPECT_EQ(config->keep_alive_seconds, 60u);
    EXPECT_EQ(sum.chatServer, "127.0.0.1:" + std::to_string(server.chatPort()));

    const std::string text = Boot::describe(sum);
    for (const char* part : {"start-up complete", "texts", "documents", "libraries     9 loaded, ", "tables",
                             "static ready", "server time", "server zone   (+08:00), gap", "account key   set",
                             "uid           10001", "role          Captain, level 12", "chat server   127.0.0.1:"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(out.progress.size(), 3 + milestoneNames().size());  // folders, channel, one line per milestone
    expectNothingWrittenHalf(storage.path());
}

// The account key of one test, from the environment as the client reads it.
class PasskeyScope {
public:
    explicit PasskeyScope(const char* key) { ::setenv("NAVAL_PASSKEY", key, 1); }
    ~PasskeyScope() { ::unsetenv("NAVAL_PASSKEY"); }
};

TEST_F(BootTest, AnAccountWithoutARoleStopsAtTheLoginInformationUntilItsRoleIsCreated) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer server(o);
    Settings s = settingsFor(bundledContent());
    s.platformUrl = server.platformUrl();
    PasskeyScope key("a-new-key-5150");

    const Outcome out = boot(s);
    expectFailure(out, "loginInfo", {"the account has no role yet (role creation)"});
    EXPECT_FALSE(out.summary.uid.empty());
    for (const std::vector<std::string>* lines : std::initializer_list<const std::vector<std::string>*>{&out.progress, &out.errors, &gameLog, &standInCalls})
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
    auto await = [&answers](std::size_t n) {
        rt::EventLoop::current().runUntil([&] { return answers.size() >= n; }, 10000);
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
}

TEST_F(BootTest, ANewPlayerCreatesItsRoleOnTheScreenThroughTheHeadlessDriver) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer server(o);
    Settings s = settingsFor(bundledContent());
    s.platformUrl = server.platformUrl();
    s.createRole = "Tester";
    PasskeyScope key("a-new-key-7406");
    const Outcome out = boot(s);
    expectFailure(out, "loginInfo", {"the account has no role yet (role creation)"});

    // The scene manager's part: the screen's libraries, the screen on the stage, and the login
    // information asked for again when the screen says so.
    auto ui = testsupport::TestUI::install();
    auto answers = [&ui] { return ui->calls("loginGetLoginInfoResult"); };
    assets::SymbolRegistry::getInstance()->defineLibrary(
        u"CreateRoleView", u"CreateRoleView.swf",
        testsupport::readFileBytes(bundledContent() / "assets/language/en/swf/CreateRoleView.swf"));
    client::CreateRoleDriver driver(u"Tester");
    auto screen = game::module::createRole::CreateRole::instance();
    ui->addChild(screen);
    screen->show();
    ASSERT_TRUE(rt::EventLoop::current().runUntil([&] { return !answers().empty(); }, 15000)) << "no second login information";
    EXPECT_TRUE(driver.submitted());
    EXPECT_EQ(answers(), (std::vector<std::string>{"true"}));
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->nickname.toUtf8(), "Tester");
}

TEST_F(BootTest, StopsWithSuccessAtTheNamedMilestone) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer server(o);
    enum class Servers { Platform, Direct, ContentFolderOnly };
    struct Case {
        const char* until;
        Servers servers;
        const char* language;  // "" : the chosen server's
        const char* expectLanguage;
    };
    const Case cases[] = {
        {"config", Servers::Direct, "", ""},
        {"layouts", Servers::ContentFolderOnly, "en", "en"},
        {"libraries", Servers::ContentFolderOnly, "zh_cn", "zh_cn"},
        {"staticData", Servers::Platform, "zh_cn", "zh_cn"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.until);
        freshClient();
        Settings s = settingsFor(bundledContent());
        s.until = k.until;
        s.language = k.language;
        if (k.servers == Servers::Platform) s.platformUrl = server.platformUrl();
        if (k.servers == Servers::Direct) {
            s.gameUrl = server.gameUrl();
            s.resUrl = server.contentUrl();
            s.language = "en";
        }
        const Outcome out = boot(s);
        ASSERT_TRUE(out.summary.ok) << out.summary.error;
        EXPECT_EQ(out.exitCode, 0);
        std::vector<std::string> expected = namesUpTo(k.until);
        if (k.servers != Servers::Platform) expected.erase(expected.begin());  // no region list
        EXPECT_EQ(reachedNames(out.summary), expected);
        EXPECT_NE(Boot::describe(out.summary).find(std::string("stopped after ") + k.until), std::string::npos);
        if (*k.expectLanguage) {
            EXPECT_EQ(out.summary.language, k.expectLanguage);
        }
        if (k.servers == Servers::ContentFolderOnly) {
            EXPECT_EQ(out.summary.resServer, "");  // read from the content folder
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
         {"asconfig", "has no \"config\" object", "settings"}},
        {"channel file too large", [](const ContentCopy& c) { c.write("asfuid", std::string(5000, 'x')); }, false,
         "start", {"asfuid", "larger than 4096 bytes"}},
        {"static table of the wrong shape", [](const ContentCopy& c) { c.write("static/harbors.json", R"({"rows":1})"); },
         false, "staticData", {"static/data.gz", "harbors"}},
        {"channel file missing", [](const ContentCopy& c) { c.remove("asfuid"); }, false, "start", {"asfuid"}},
        // Three tries 2 s apart, then the queue gives up.
        {"start-up library not a catalogue", [](const ContentCopy& c) { c.write("assets/swf/MainUI.swf", "FWS\x0a\x01"); },
         false, "libraries", {"could not load the library mainUI", "assets/swf/MainUI.swf", "not a symbol catalogue"}},
        {"language table not XML", [](const ContentCopy& c) { c.write("assets/language/en/xml/Language.xml", "<items><item"); },
         true, "language", {"could not load", "Language.xml"}},
        // The platform service below: a region list that never ends, one that is not JSON.
        {"region list endless", [](const ContentCopy&) {}, false, "regions",
         {"did not answer", "site/regionals", "limit of 1048576 bytes"}},
        {"region list not JSON", [](const ContentCopy&) {}, false, "regions",
         {"answered", "site/regionals", "not valid JSON", "\"<html>\\n<body>busy"}},
    };
    HttpTestServer platform;
    platform.enqueue("/site/regionals", HttpReply::endless());
    platform.enqueue("/site/regionals", HttpReply::text("<html>\n<body>busy</body>"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshClient();
        ContentCopy content;
        k.breakIt(content);
        LocalServer server(content.options());
        Settings s = settingsFor(content.dir());
        s.platformUrl = std::string(k.name).starts_with("region list") ? platform.baseUrl() : server.platformUrl();
        if (k.channelFlag) s.channel = "test";
        expectFailure(boot(s), k.step, k.errorHas);
    }
}

TEST_F(BootTest, AGameServerThatRefusesStaysSilentOrAnswersNonsenseEndsWithAClearError) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer content(o);
    const std::string archive = bundledArchive(content);
    ASSERT_GT(archive.size(), 1500u);

    struct Case {
        const char* name;
        std::function<void(HttpTestServer&)> script;  // the game server's replies
        bool refuse;                                   // a port where nothing listens instead
        const char* step;
        std::vector<std::string> errorHas;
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
        // Three tries 2 s apart, then the queue gives up (the time-out below would cut in first).
        {"refuses", nullptr, true, "staticVersion", {"could not load", "the static-data version", "staticver"}},
        {"silent", [](HttpTestServer& g) { g.setDefault("/staticver", HttpReply::text("5").gated("never")); }, false,
         "staticVersion", {"no progress for 1.5 s", "staticver"}},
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
         false, "serverTime", {"no progress", "login/time"}},
        {"time HTTP 500",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::error(500));
         },
         false, "serverTime", {"did not answer", "login/time", "HTTP 500"}},
        {"time refused by the server",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"error":{"message":"ERROR_SERVER_BUSY"}})"));
         },
         false, "serverTime", {"refused login/time", "ERROR_SERVER_BUSY"}},
        {"time not JSON",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::text("<html>maintenance</html>"));
         },
         false, "serverTime", {"answered", "login/time but the reply is not valid JSON (Invalid value at position 0)", "\"<html>maintenance</html>\""}},
        {"time cut short",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"result":{},"time":14)"));
         },
         false, "serverTime", {"answered", "not valid JSON (Unexpected end of input at position 22)", "{\"result\":{},\"time\":14\""}},
        {"time a list",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json("[1]"));
         },
         false, "serverTime", {"answered", "not a JSON object", "\"[1]\""}},
        {"time closed mid-body",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::closeMidBody(R"({"result":{},"time":1404748800123})"));
         },
         false, "serverTime", {"answered", "(HTTP 200) but the reply is not valid JSON", "{\"result\":{},\"tim"}},
        {"time endless",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::endless());
         },
         false, "serverTime", {"answered", "not valid JSON", "grew past the limit of 67108864 bytes"}},
        {"time without a time",
         [&](HttpTestServer& g) {
             good(g);
             g.setDefault("/login/time", HttpReply::json(R"({"result":{}})"));
         },
         false, "serverTime", {"has no time"}},
        {"sign-in without a uid",
         [&](HttpTestServer& g) {
             timed(g);
             g.setDefault("/login/signin", HttpReply::json(R"({"s_ver":"1"})"));
         },
         false, "signin", {"the sign-in reply has no uid", "s_ver"}},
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
         false, "loginInfo", {"answered", "login/getlogininfo but the reply is not valid JSON", "down"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        freshClient();
        HttpTestServer game;
        if (k.script) k.script(game);
        Settings s = settingsFor(bundledContent());
        s.gameUrl = k.refuse ? "http://127.0.0.1:" + std::to_string(refusingPort()) + "/" : game.baseUrl();
        s.resUrl = content.contentUrl();
        s.language = "en";
        s.timeoutSeconds = k.refuse ? 10 : 1.5;
        expectFailure(boot(s), k.step, k.errorHas);
        game.releaseGate("never");
    }
}

// The game entry starts the main city's music: a general track from the content server, or in
// local mode the "_high.mp3" copy that the file check keeps in the storage folder.
TEST_F(BootTest, EnteringTheMainCityStartsItsMusic) {
    LocalServer::Options o;
    o.contentDir = bundledContent();
    LocalServer server(o);
    for (bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "content server");
        freshClient();
        if (local) {
            // Where the file check's downloads go: the storage names of the listed copies.
            const fs::path dir = storage.path() / "files";
            fs::create_directories(dir);
            game::common::AppConfig::localDir() = rt::String::fromUtf8(dir.string() + "/");
            pugi::xml_document version;
            ASSERT_TRUE(version.load_file((bundledContent() / "Version.xml").c_str()));
            for (auto item : version.document_element().children("item")) {
                const std::string url = item.attribute("url").value();
                if (url.find("_high.mp3") == std::string::npos) continue;
                fs::copy_file(bundledContent() / url,
                              dir / game::common::AppFileManager::storageName(rt::String::fromUtf8(url)).toUtf8());
            }
        }
        Settings s = settingsFor(bundledContent());
        s.platformUrl = server.platformUrl();
        const Outcome out = boot(s);
        ASSERT_TRUE(out.summary.ok) << out.summary.error;
        EXPECT_EQ(reachedNames(out.summary), milestoneNames());
        const std::string& music = out.summary.music;
        const std::regex expected(local ? "assets/sound/sound1[012]_high\\.mp3"
                                        : server.contentUrl() + "assets/sound/sound1[012]\\.mp3\\?version=1");
        EXPECT_TRUE(std::regex_match(music, expected)) << music;
        const auto& player = game::common::SoundManagerExtends::instance();
        ASSERT_TRUE(player->currentSound());
        EXPECT_TRUE(player->currentSound()->playing());
        EXPECT_EQ(player->loop, 1) << "a general track plays once";
        EXPECT_NE(Boot::describe(out.summary).find("music         " + music), std::string::npos);
    }
}

TEST(BootSettings, RefuseBadArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* errorHas;  // "" : accepted
    };
    const Case cases[] = {
        {{"--until", "serverTime", "--fps", "30", "--timeout", "2.5", "--res", "http://x/"}, ""},
        {{"--until", "login"}, "unknown milestone"},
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

}  // namespace
