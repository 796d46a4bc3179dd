// The game initialiser, made by the boot loader over the bundled content on the manual clock,
// against the bundled local game server or a scripted one: the steps to the first server time
// with what the game initialisation sets up, a second "initStaticDataComplete", the UI manager's
// loading texts and "clear" as its handler takes them, the dead ends with their retry, and its
// listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <httplib.h>

#include "GameMain.h"
#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/BootLoaderFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/DataEvent.h"
#include "rt/InputDriver.h"
#include "rt/Rectangle.h"
#include "game/commands/common/UpdateCommand.h"
#include "support/HttpTestServer.h"
#include "support/SymbolFixture.h"
#include "support/JsonResource.h"
#include "support/LocalServer.h"

namespace {

using game::common::CommonNew;
using testsupport::HttpReply;
using testsupport::HttpTestServer;

class GameMainTest : public BootLoaderFixture {
protected:
    // The "AppMain" channel's lines (the launcher's debug overlay).
    void listenToLauncher() {
        launcherListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain"), u"AppDebug",
                              [this](rt::Event& e) {
                                  const auto& ev = static_cast<game::mvc::control::MvcEvent&>(e);
                                  debugLines.push_back(rt::toString(ev.data).toUtf8());
                              });
        launcherListeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain"), u"RemoveDebug",
                              [this](rt::Event&) { ++removeDebugs; });
    }
    // Runs with the network polled until the step (or the manual clock's limit), the clock
    // standing still while a request is in flight.
    bool runNetTo(const std::string& step, int seconds = 60) {
        return settleNetwork([&] { return reached(step); }, seconds * 10);
    }
    // The same until the launcher's alert shows, the clock moving on meanwhile: a request the
    // test's server holds unanswered meets the client's time-out.
    bool waitForNetAlert(int seconds = 60) {
        for (int i = 0; i < seconds * 10 && !(alert() && alert()->parent()); ++i) {
            advance(100);
            runUntil([&] { return alert() && alert()->parent(); }, 10);
        }
        return alert() && alert()->parent();
    }
    GameMain& game() { return *main->gameMain(); }

    std::vector<std::string> debugLines;
    int removeDebugs = 0;
    rt::Connections launcherListeners;
};

// The static-data archive as the bundled game server builds it.
std::string bundledArchive(const testsupport::LocalServer& server) {
    httplib::Client c("127.0.0.1", server.gamePort());
    auto r = c.Get("/static/data.gz");
    return r && r->status == 200 ? r->body : std::string();
}

TEST_F(GameMainTest, TheGameStartsOnceWhenTheFirstServerTimeHasCome) {
    testsupport::LocalServer::Options o;
    o.contentDir = testsupport::bundledContent();
    testsupport::LocalServer server(o);
    game::common::AppConfig::appServerURL() = rt::String::fromUtf8(server.gameUrl());
    listenToLauncher();
    start();
    ASSERT_TRUE(runNetTo("serverTime"));
    const std::vector<std::string> tail(steps.end() - 4, steps.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"gameMain", "staticVersion", "staticData", "serverTime"}));
    EXPECT_EQ(CommonNew::static_ver().toUtf8(), server.staticVersion());
    // The parse's last progress line (the app build's 14 steps), the launcher's overlay removed
    // once.
    std::string parsed = testsupport::bundledText("en", "0101172");
    parsed.replace(parsed.find("{0}"), 3, "14");
    parsed.replace(parsed.find("{1}"), 3, "14");
    EXPECT_EQ(texts[texts.size() - 2], parsed);
    EXPECT_EQ(removeDebugs, 1);
    EXPECT_TRUE(game::common::Common::staticData());
    EXPECT_TRUE(game::common::Common::time());
    EXPECT_EQ(stage()->quality(), u"best");
    EXPECT_TRUE(game::module::monitor::MonitorWindow::existing());
    EXPECT_EQ(game().games(), 1);

    // A second completion of the static data starts nothing.
    game::common::StaticData::getInstance()->dispatchEvent(
        rt::make<rt::Event>(game::common::StaticData::INIT_STATIC_DATA_COMPLETE));
    advance(100);
    EXPECT_EQ(game().games(), 1);
    EXPECT_EQ(removeDebugs, 1);
}

TEST_F(GameMainTest, TheUIManagersTextsShowOnTheLoadingScreenUntilClear) {
    // The loading screen as the boot loader leaves it, over the bundled loading library.
    assets::SymbolRegistry::getInstance()->defineLibrary(u"Loading", u"assets/swf/Loading.swf",
                                                         testsupport::readFileBytes(appRoot() / "assets/swf/Loading.swf"));
    auto movie = assets::Symbols::create<rt::MovieClip>(u"loading.LoadingMC");
    ASSERT_TRUE(movie);
    auto holder = rt::make<rt::Sprite>();
    stage()->addChild(holder);
    auto bar = CommonNew::loadBar() = rt::make<game::ui::main::Loading>(movie);
    holder->addChild(bar);
    auto game = rt::make<GameMain>();
    auto data = [&](const char16_t* text) {
        auto e = rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, text);
        game->gameDataEventHandler(*e);
    };
    data(u"Signing in");
    EXPECT_EQ(loadingText(), "Signing in");
    data(u"clear");
    EXPECT_FALSE(CommonNew::loadBar());
    EXPECT_FALSE(bar->parent());
    // Later texts and a second "clear" change nothing.
    data(u"late");
    data(u"clear");
    EXPECT_FALSE(CommonNew::loadBar());
}

// Each dead end shows the launcher alert; retry runs the failing step again, which the server
// then answers.
TEST_F(GameMainTest, EachDeadEndAlertsAndRetryRunsItsStepAgain) {
    std::string archive;
    {
        testsupport::LocalServer::Options o;
        o.contentDir = testsupport::bundledContent();
        testsupport::LocalServer bundled(o);
        archive = bundledArchive(bundled);
    }
    ASSERT_GT(archive.size(), 1500u);
    struct Case {
        const char* name;
        void (*script)(HttpTestServer&, const std::string& archive);  // the failing answers first
        const char* step;
        std::vector<std::string> messageHas;
        const char* debugLine;  // "" : none
    };
    const Case cases[] = {
        {"version refused",
         [](HttpTestServer& g, const std::string&) {
             for (int i = 0; i < 3; ++i) g.enqueue("/staticver", HttpReply::error(500));
         },
         "staticVersion", {"static-data version", "staticver", "did not load"}, ""},
        {"version a page",
         [](HttpTestServer& g, const std::string&) { g.enqueue("/staticver", HttpReply::text("<html>\n<body>busy")); },
         "staticVersion", {"not a version text", "<html>"}, ""},
        {"data.gz corrupt",
         [](HttpTestServer& g, const std::string& a) {
             for (int i = 0; i < 3; ++i) g.enqueue("/static/data.gz", HttpReply::bytes(a.substr(0, 1500)));
         },
         "staticData", {"static game data", "static/data.gz"}, "initDataError:"},
        {"first server time silent",
         [](HttpTestServer& g, const std::string&) {
             g.enqueue("/login/time", HttpReply::json(R"({"time":1})").gated("never"));
         },
         "serverTime", {"login/time", "did not come within 30 s"}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        SetUp();
        steps.clear();
        texts.clear();
        debugLines.clear();
        HttpTestServer gameServer;
        k.script(gameServer, archive);
        gameServer.setDefault("/staticver", HttpReply::text("5"));
        gameServer.setDefault("/static/data.gz", HttpReply::bytes(archive));
        gameServer.setDefault("/login/time", HttpReply::json(R"({"result":{},"time":1700000000000,"timezone":8})"));
        game::common::AppConfig::appServerURL() = rt::String::fromUtf8(gameServer.baseUrl());
        listenToLauncher();
        start();
        ASSERT_TRUE(waitForNetAlert(120));
        EXPECT_FALSE(reached(k.step));
        for (const auto& part : k.messageHas)
            EXPECT_NE(alert()->message().toUtf8().find(part), std::string::npos) << alert()->message().toUtf8();
        if (*k.debugLine) {
            ASSERT_FALSE(debugLines.empty());
            EXPECT_EQ(debugLines.back().rfind(k.debugLine, 0), 0u) << debugLines.back();
        }
        stage()->input().clickOn(u"launcherAlert.button1");
        EXPECT_TRUE(runNetTo(k.step)) << "retry";
        EXPECT_TRUE(runNetTo("serverTime"));
        EXPECT_EQ(game().games(), 1);
        gameServer.releaseGate("never");
        rt::Stage::getInstance()->removeChild(main);
        main = nullptr;
    }
}

TEST_F(GameMainTest, ItsListenersGoWhenItLeavesTheStageAndWithIt) {
    testsupport::JsonResource::install();  // a queue that loads nothing
    auto holder = rt::make<rt::Sprite>();
    stage()->addChild(holder);
    auto game = rt::make<GameMain>();
    holder->addChild(game);
    auto resize = [](double w, double h) {
        CommonNew::gameStageWidth() = w;
        CommonNew::gameStageHeight() = h;
        CommonNew::onStageResizeDispatchEvent();
    };
    resize(1000, 600);
    ASSERT_TRUE(game->scrollRect());
    EXPECT_EQ(game->scrollRect()->width, 1000);
    holder->removeChild(game);
    resize(1200, 700);
    EXPECT_EQ(game->scrollRect()->width, 1000);
    EXPECT_FALSE(CommonNew::commonEventDispatcher()->hasEventListener(CommonNew::GAME_STAGE_RESIZE));
    game = nullptr;
    resize(800, 480);  // nothing left to call
}

}  // namespace
