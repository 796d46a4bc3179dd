#pragma once
// The in-process client against the bundled servers, for the end-to-end roads: started headless
// on the bundled content up to a start-up step (the main city, "homeScene", unless the test says
// otherwise), then driven through the input driver by name path while the manual clock and the
// real network settle.
//
//   class ShopTest : public BundledClientFixture {};
//   TEST_F(ShopTest, ...) {
//       LocalServer server(bundledServer());
//       auto client = start(server, [](client::Settings& s) { s.debug = true; });
//       ASSERT_TRUE(client->summary().ok) << client->summary().error;
//       player().clickOn(namePath(*button));
//       ASSERT_TRUE(settle([&] { return ...; }));
//   }
//
// Starting: `start(server, adjust)` boots to the main city; `startWebBuild` in the web build,
// `startQQWebBuild` on the partner platform's page (is_qq=true); `startBuild(build, server)` for a
// road run in both builds, `startBuild(run, server)` in each build and language
// (`everyBuildAndLanguage()`) or in each build over a table of cases (`inEachBuild(cases)`,
// `run.build`). `settle(done)` runs the manual clock and the real network until
// `done` (the clock stands still while an HTTP request or a chat exchange is on the way);
// `count(server, action)` counts an action's requests. `openGovernor` and `openTreasureMaps` are
// the roads to the governor window and to the discovery scene's treasure maps.
// Taps: `player()` taps each time a player could: no request behind the request-wait veil, no
// unlock movie dimming the screen (`testsupport::playerMayTap`). The roads to a window are the
// fixture's steps (`openFleet`, `openFleetTab`, `openShipyard`, `openStoryWindow`,
// `openDockSupply`, `openAchievements`, `openGuild`, `openDiscover`, `openTradingTab`,
// `openGuildBattleSchedule`, `openSeaChart`, `clickRightMenu`,
// `closeAssistant` for the assistant that opens on its own; a road a second test takes becomes
// one); the app build's folded role panel first unfolds (`testsupport::unfoldRolePanel`).
// Order: with two requests in flight a road waits for `rt::Http::activeTransfers() == 0` before
// its next step, so the order of two answers cannot change what it sees; a road checking a role
// figure first waits for the role refresh the chat's role notice asks (`settleRoleRefresh(server)`,
// `testsupport::answered(server, record)`).
// World games on the client's clock: `bundledServerOnTestClock()` (`onTestClock(options)` for a
// content copy); the bundled day opens a few, so a road about another opens it in its own content
// copy (`testsupport::openWorldGames`, tests/e2e/WorldGames.h). `promotionServer()`: the bundled
// content on a day on which the server allows the player's promotion.
// At its end every road over the bundled client (`BundledRoadFixture`) fails when a screen asked
// for a class that was not there (name every symbol as its library defines it, ask for it once
// that library has loaded) or when the debug console shows over the game (the client's own
// diagnostics go to `Log`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>
#include <utility>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/MapWheel.h"
#include "game/common/SceneName.h"
#include "game/common/ServiceList.h"
#include "game/common/UIManager.h"
#include "game/common/Version.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/debug/Debug.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/discover/Discover.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/guild/Guild.h"
#include "game/module/PanelBase.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/governor/Governor.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace testsupport {

// The two builds a road runs in: the application build and the web build.
enum class Build { App, Web };
// The tests' names of the builds (a parameterised suite's name generator), and how a failure
// message prints one.
inline std::string buildName(const ::testing::TestParamInfo<Build>& info) { return info.param == Build::App ? "App" : "Web"; }
inline void PrintTo(Build b, std::ostream* os) { *os << (b == Build::App ? "App" : "Web"); }
// A road run in each build and each bundled language: its parameter, how a failure message prints
// one, the suite's name generator ("App_zh_cn") and the four runs (::testing::ValuesIn).
struct BuildLanguage {
    Build build;
    const char* language;
};
inline void PrintTo(const BuildLanguage& run, std::ostream* os) {
    PrintTo(run.build, os);
    *os << " " << run.language;
}
inline std::string buildLanguageName(const ::testing::TestParamInfo<BuildLanguage>& info) {
    return std::string(info.param.build == Build::App ? "App_" : "Web_") + info.param.language;
}
inline std::vector<BuildLanguage> everyBuildAndLanguage() {
    return {{Build::App, "en"}, {Build::Web, "en"}, {Build::App, "zh_cn"}, {Build::Web, "zh_cn"}};
}
// A road run in each build over each case of a table (a struct with its `name`): its parameter,
// how a failure message prints one, the suite's name generator ("App_<name>") and the runs
// (::testing::ValuesIn(inEachBuild(cases))).
template <class Case>
struct BuildCase {
    Build build;
    Case c;
};
template <class Case>
void PrintTo(const BuildCase<Case>& run, std::ostream* os) {
    PrintTo(run.build, os);
    *os << " " << run.c.name;
}
template <class Case>
std::string buildCaseName(const ::testing::TestParamInfo<BuildCase<Case>>& info) {
    return std::string(info.param.build == Build::App ? "App_" : "Web_") + info.param.c.name;
}
template <class Cases>
auto inEachBuild(const Cases& cases) {
    std::vector<BuildCase<std::decay_t<decltype(*std::begin(cases))>>> runs;
    for (const Build build : {Build::App, Build::Web})
        for (const auto& c : cases) runs.push_back({build, c});
    return runs;
}

// A placeholder signing key, the same for the client and the local platform service.
inline constexpr const char* kBundledSignKey = "E2EPLACE";

// The input driver's name path of a display object on the stage ("gameUI.bottomBar.theaterBtn").
inline rt::String namePath(const rt::DisplayObject& d) {
    std::string path;
    for (const rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

// The first displayed object of class T below container (depth first), with that display name
// when one is given; null when there is none.
template <class T>
rt::Ref<T> findIn(const rt::Ref<rt::DisplayObjectContainer>& container, const rt::String& name = u"") {
    if (!container) return nullptr;
    for (std::int32_t i = 0; i < container->numChildren(); ++i) {
        const auto child = container->getChildAt(i);
        if (auto t = rt::as<T>(child); t && (name.isEmpty() || t->name() == name)) return t;
        if (auto found = findIn<T>(rt::as<rt::DisplayObjectContainer>(child), name)) return found;
    }
    return nullptr;
}

// The first cell of class Cell among a list's children whose data passes pred; null when none.
template <class Cell, class Pred>
rt::Ref<Cell> cellOf(const rt::DisplayObjectContainer& list, Pred pred) {
    for (std::int32_t i = 0; i < list.numChildren(); ++i)
        if (auto c = rt::as<Cell>(list.getChildAt(i)); c && pred(c->data())) return c;
    return nullptr;
}

// An alert's button with that label (Alert::OK(), Alert::CANCEL()); null when it has none.
inline rt::Ref<game::components::Button> alertButton(const game::components::Alert& alert, const rt::String& label) {
    for (std::int32_t i = 0; i < alert.flagCont()->numChildren(); ++i)
        if (auto b = rt::as<game::components::Button>(alert.flagCont()->getChildAt(i)); b && b->label() == label) return b;
    return nullptr;
}

// The button with that label of the alert on show (Alert::OK(), Alert::CANCEL()); null without a
// shown alert or when it has no such button.
inline rt::Ref<game::components::Button> shownAlertButton(const rt::String& label) {
    const auto alert = findIn<game::components::Alert>(rt::Stage::getInstance());
    return alert && alert->visible() ? alertButton(*alert, label) : nullptr;
}

// True once the client has asked the game server for the record's action and that request is
// answered (the record's requester has nothing in flight).
inline bool answered(const LocalServer& server, const game::common::ServiceList::Record& service) {
    const auto actions = server.gameActions();
    return std::find(actions.begin(), actions.end(), service.actionText().toUtf8()) != actions.end() &&
           !game::net::Service::getInstance(service.channelText())->pending();
}

// True once the client has asked the server for its role ("role/get") and that request is
// answered. The bundled chat server pushes a role notice when the client joins the main city, at
// a moment of its own: the client asks for its role then, and the bundled reply brings the
// scripted role again. A test that checks a figure of the role its own request changed waits for
// this first, so that the refresh never lands after that request's reply.
inline bool roleRefreshAnswered(const LocalServer& server) { return answered(server, game::common::ServiceList::ROLE_GET); }

// Whether a player may tap now: no request waits for its answer behind the request-wait veil and
// no unlock movie dims the screen. While either lasts, the veil or the dimming line lies over
// the whole game and takes the tap.
inline bool playerMayTap() {
    const auto overlay = rt::as<game::ui::main::RequestModalMovie>(game::common::Common::request());
    if (overlay && overlay->serviceList()->length() > 0) return false;
    return !game::common::Common::isShowFeatureMovie();
}

// The centre of an object's stage bounds: where a player taps it (the point actions' x and y).
struct StagePoint {
    double x = 0, y = 0;
};
inline StagePoint centreOnStage(const rt::DisplayObject& d) {
    const rt::Rectangle b = d.getBounds(rt::Stage::getInstance().get());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// How far a panel's box (its initWidth x initHeight, as scaled and placed on its layer) stands
// from the middle of the game stage: the larger of the two distances, in pixels.
inline double offCentre(const game::module::PanelBase& panel) {
    const double cx = panel.x() + panel.initWidth * panel.scaleX() / 2;
    const double cy = panel.y() + panel.initHeight * panel.scaleY() / 2;
    return std::max(std::abs(cx - game::common::CommonNew::gameStageWidth() / 2),
                    std::abs(cy - game::common::CommonNew::gameStageHeight() / 2));
}

// Whether a wheel turn on the stage reaches the map zoom (a shown map scene arms it).
inline bool wheelZooms() { return rt::Stage::getInstance()->hasEventListener(rt::MouseEvent::MOUSE_WHEEL); }

// The player's hand: the input driver's mouse actions, each once the player may tap
// (playerMayTap; settle runs the test's clock and network until then). A by-name action that
// still finds something over its object's point fails naming it; a point action goes to whatever
// is on top at that stage point, so a test that means to tap through a neighbour or an overlay
// says so with one. Keys and typing go at once; driver() is the input driver itself, which never
// waits.
class Player {
public:
    using Settle = std::function<bool(const std::function<bool()>&)>;
    explicit Player(Settle settle) : settle_(std::move(settle)) {}
    void clickOn(const rt::String& path) { ready().clickOn(path); }
    void clickOn(rt::DisplayObject& d) { ready().clickOn(d); }
    void doubleClickOn(const rt::String& path) { ready().doubleClickOn(path); }
    void pressOn(const rt::String& path) { ready().pressOn(path); }
    void releaseOn(const rt::String& path) { ready().releaseOn(path); }
    void moveOn(const rt::String& path) { ready().moveOn(path); }
    void wheelOn(const rt::String& path, std::int32_t delta) { ready().wheelOn(path, delta); }
    void move(double x, double y) { ready().move(x, y); }
    void press(double x, double y) { ready().press(x, y); }
    void release(double x, double y) { ready().release(x, y); }
    void click(double x, double y) { ready().click(x, y); }
    void wheel(double x, double y, std::int32_t delta) { ready().wheel(x, y, delta); }
    void drag(double fromX, double fromY, double toX, double toY, int steps = 4) {
        ready().drag(fromX, fromY, toX, toY, steps);
    }
    void key(std::uint32_t keyCode, std::uint32_t charCode = 0) { driver().key(keyCode, charCode); }
    void type(const rt::String& text) { driver().type(text); }
    rt::Ref<rt::DisplayObject> find(const rt::String& path) const { return driver().find(path); }
    static rt::InputDriver& driver() { return rt::Stage::getInstance()->input(); }

private:
    rt::InputDriver& ready() {
        settle_(playerMayTap);
        return driver();
    }
    Settle settle_;
};

// Unfolds the role panel as a player does when it shows folded (the app build folds it to its
// head picture, and its name, bars and buttons lie outside what shows then): a tap on the head.
inline void unfoldRolePanel(Player& player, const game::module::gameUI::RoleInfo& panel) {
    if (!panel.isShow() && panel.roleHead) player.clickOn(*panel.roleHead);
}

}  // namespace testsupport

// The checks every road over the bundled client ends with, whichever fixture runs it. A road
// ends with every symbol its screens asked for found: each failed class lookup (which the client
// reports on "main" while debugging, as the bundled configuration does) fails it. Nor does it
// end with the debug console over the game, unless the road said it expects a trace there
// (expectConsole). A fixture watches the channel of each run it starts (watchLookups).
class BundledRoadFixture : public ManualClockFixture {
protected:
    void TearDown() override {
        checkRoadEnd();
        ManualClockFixture::TearDown();
    }

    // The road brings a trace that the console is meant to show.
    void expectConsole() { consoleExpected_ = true; }

    // Ends a road: fails the test once for each failed class lookup since the last check, and
    // once when the debug console shows over the game and the road did not expect it; the next
    // road starts with neither.
    void checkRoadEnd() {
        for (const auto& miss : *missedSymbols_) ADD_FAILURE() << "a screen asked for a symbol that is not there: " << miss;
        missedSymbols_->clear();
        if (!consoleExpected_ && consoleShown(*rt::Stage::getInstance()))
            ADD_FAILURE() << "the debug console shows over the game: "
                          << game::utils::debug::Debug::text().toUtf8().substr(0, 400);
        consoleExpected_ = false;
    }

    // Listens once to the "main" channel of this run (a test that resets the registry between
    // two starts calls it again for the new one).
    void watchLookups() {
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
        if (watched_.lock() == channel.shared()) return;
        watched_ = channel.shared();
        channel->addEventListener(u"TraceDebug", [misses = missedSymbols_](rt::Event& e) {
            const auto* event = dynamic_cast<const game::mvc::control::MvcEvent*>(&e);
            const std::string text = event ? rt::toString(event->data).toUtf8() : std::string();
            if (text.starts_with("资源获取出错className:")) misses->push_back(text.substr(0, text.find('\n')));
        });
    }

private:
    // Whether the debug console is shown within the container.
    static bool consoleShown(const rt::DisplayObjectContainer& container) {
        for (int i = 0; i < container.numChildren(); ++i) {
            const auto child = container.getChildAt(i);
            if (!child || !child->visible()) continue;
            if (rt::as<game::utils::debug::Debug>(child)) return true;
            if (const auto inner = rt::as<rt::DisplayObjectContainer>(child); inner && consoleShown(*inner)) return true;
        }
        return false;
    }
    bool consoleExpected_ = false;
    std::shared_ptr<std::vector<std::string>> missedSymbols_ = std::make_shared<std::vector<std::string>>();
    std::weak_ptr<rt::EventDispatcher> watched_;
};

class BundledClientFixture : public BundledRoadFixture {
protected:
    // The player's hand (testsupport::Player), waiting on this fixture's clock and network.
    testsupport::Player& player() { return player_; }

    // The bundled servers' settings: the bundled content and the placeholder signing key.
    static testsupport::LocalServer::Options bundledServer() {
        testsupport::LocalServer::Options o;
        o.contentDir = testsupport::bundledContent();
        o.loginSignKey = testsupport::kBundledSignKey;
        return o;
    }
    // The bundled servers' settings with the replies' times ("${now}", "${nowSeconds+N}") taken
    // from the test's manual clock as it stands now, so the scripted world games run for their
    // hour on the client's clock.
    testsupport::LocalServer::Options bundledServerOnTestClock() { return onTestClock(bundledServer()); }
    // Servers' settings (of a content copy, say) with the replies' times taken from the test's
    // clock as bundledServerOnTestClock takes them.
    testsupport::LocalServer::Options onTestClock(testsupport::LocalServer::Options o) {
        const double startedAt = clock().wallNow();
        o.wallClockMs = [startedAt] { return startedAt; };
        return o;
    }
    // The bundled content on a day on which the server allows the player's promotion to the next
    // peerage (on the test's clock): the governor's promotion tab offers it, and its answer raises
    // the role's peerage.
    testsupport::LocalServer::Options promotionServer() {
        static const testsupport::ContentCopy content;
        static const bool written = [] {
            content.replace("server/replies/governor/peerages.json", "\"is_allow_promote\": false", "\"is_allow_promote\": true");
            return true;
        }();
        (void)written;
        return onTestClock(content.options(testsupport::kBundledSignKey));
    }
    // The HUD of the started client, or null.
    static rt::Ref<game::module::gameUI::GameUI> hudView() {
        return rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    }
    // Starts the client on the bundled content against the server and runs the start-up to its
    // last step; adjust changes the settings before the start.
    std::unique_ptr<client::Launch> start(const testsupport::LocalServer& server,
                                          const std::function<void(client::Settings&)>& adjust = {}) {
        client::Settings s;
        s.contentDir = testsupport::bundledContent().string();
        s.storageDir = (storage.path() / "state").string();
        s.headless = true;
        s.deviceId = "e2e-device";
        s.loginSignKey = testsupport::kBundledSignKey;
        s.platformUrl = server.platformUrl();
        s.language = "en";
        s.until = "homeScene";
        if (adjust) adjust(s);
        watchLookups();
        client::Launch::Output output;
        // The web build: the boot loader's first step turns the application build off, so it takes
        // the web build's own start and the game after it is the web build's; its configuration
        // step takes the game server and the account the launcher chose, as the hosting page
        // would give them.
        if (webBuild_)
            output.progress = [qqPlatform = qqPlatform_](const std::string& line) {
                using game::common::AppConfig;
                if (line.find("] bootLoader ") != std::string::npos) {
                    AppConfig::isApp() = false;
                    // The partner platform's page gives is_qq=true, read as the game reads it.
                    if (qqPlatform) {
                        game::common::Version::initData()->set(u"is_qq", rt::String(u"true"));
                        game::common::CommonNew::setIs_QQ(true);
                    }
                    // No page gives the launcher's hardware class: its scales stay at 1.
                    for (double* scale : {&AppConfig::guss(), &AppConfig::gus1(), &AppConfig::gus2(),
                                          &AppConfig::panelMaxScale(), &AppConfig::tipScale()})
                        *scale = 1;
                }
                if (line.find("] config ") != std::string::npos) {
                    game::common::CommonNew::service() = AppConfig::appServerURL();
                    const auto& data = game::common::Version::initData();
                    if (rt::toString(data->get(u"passkey")).isEmpty()) data->set(u"passkey", AppConfig::appUserName());
                }
            };
        auto b = std::make_unique<client::Launch>(s, output);
        b->start();
        settleNetwork([&] { return b->finished(); }, 3000);
        return b;
    }
    // Starts the client as start does, in the web build (AppConfig::isApp() off): the launcher's
    // road is the application's, and from the boot loader on the client is the web build, on the
    // same bundled content: its start, the HUD and the windows centred as 754 x 442 boxes.
    std::unique_ptr<client::Launch> startWebBuild(const testsupport::LocalServer& server,
                                                  const std::function<void(client::Settings&)>& adjust = {}) {
        webBuild_ = true;
        return start(server, adjust);
    }
    // Starts the client as startWebBuild does, on the partner platform's page (is_qq=true).
    std::unique_ptr<client::Launch> startQQWebBuild(const testsupport::LocalServer& server,
                                                    const std::function<void(client::Settings&)>& adjust = {}) {
        qqPlatform_ = true;
        return startWebBuild(server, adjust);
    }
    // Taps the object as a player does; false, the failure recorded ("what: why"), when it is not
    // there or a player's tap at its point would not reach it.
    template <class T>
    bool tapOrFail(const rt::Ref<T>& d, const std::string& what) {
        if (!d) {
            ADD_FAILURE() << what << ": not there";
            return false;
        }
        try {
            player().clickOn(*d);
            return true;
        } catch (const rt::Error& e) {
            ADD_FAILURE() << what << ": " << e.what();
            return false;
        }
    }
    // Starts the client in that build: start or startWebBuild.
    std::unique_ptr<client::Launch> startBuild(testsupport::Build build, const testsupport::LocalServer& server,
                                               const std::function<void(client::Settings&)>& adjust = {}) {
        return build == testsupport::Build::App ? start(server, adjust) : startWebBuild(server, adjust);
    }
    // The same in a build and language.
    std::unique_ptr<client::Launch> startBuild(const testsupport::BuildLanguage& run, const testsupport::LocalServer& server) {
        const std::string language = run.language;
        return startBuild(run.build, server, [language](client::Settings& s) { s.language = language; });
    }
    // The clock and the network until done (the bundled servers answer in real time; the clock
    // stands still while a request is in flight: settleNetwork).
    bool settle(const std::function<bool()>& done) { return settleNetwork(done); }
    // The clock and the network until the role refresh the chat's role notice asks for is
    // answered (roleRefreshAnswered).
    bool settleRoleRefresh(const testsupport::LocalServer& server) {
        return settle([&] { return testsupport::roleRefreshAnswered(server); });
    }
    // Clicks a button of the HUD's right-hand menu by name ("fleet", "partner", "ability"), in
    // the app build after the toggle that shows the menu in place of the bottom bar (the web
    // build shows it always); false without the HUD or when the menu does not show.
    bool clickRightMenu(const rt::String& button) {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud) return false;
        auto& input = player();
        if (game::common::AppConfig::isApp()) {
            input.clickOn(testsupport::namePath(*hud) + u"._appChangeBottomBtn");
            advance(100);
        }
        const auto menu = hud->getRightButtenBar();
        if (!menu || !menu->visible()) return false;
        input.clickOn(testsupport::namePath(*menu) + u"." + button);
        return true;
    }
    // Opens the fleet window from the HUD as a player does: the bottom bar's fleet button where it
    // shows, else the right-hand menu's (the main city hides the bar's story layer); true once
    // the window is on the stage.
    bool openFleet() {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getBottomBar()) return false;
        const auto& lineup = hud->getBottomBar()->lineupBtn;
        if (lineup && lineup->stage() && lineup->visible() && lineup->parent() && lineup->parent()->visible())
            player().clickOn(testsupport::namePath(*lineup));
        else if (!clickRightMenu(u"fleet"))
            return false;
        using game::module::fleet::Fleet;
        return settle([&] { return Fleet::exists() && Fleet::existing()->stage(); });
    }
    // Opens the fleet window (openFleet) and clicks its tab button of that name once the tab the
    // window opens on (the formation tab) has its answer; false when the window does not open,
    // that answer does not come or the window has no such tab. That answer refills the role's
    // ships as the other tabs' answers do, and the bundled replies list different ships: landing
    // after the chosen tab's own answer, it would leave that tab with the formation's ships.
    bool openFleetTab(const testsupport::LocalServer& server, const rt::String& name) {
        if (!openFleet()) return false;
        if (!settle([&] { return testsupport::answered(server, game::common::ServiceList::GET_FORMATION); })) return false;
        const auto button =
            testsupport::findIn<game::components::TabButton>(game::module::fleet::Fleet::existing()->tabBtnBar(), name);
        if (!button) return false;
        player().clickOn(testsupport::namePath(*button));
        return true;
    }
    // Opens the dock supply panel as a player does: the role panel's supply button (the app
    // build's folded panel unfolded first); the panel once it is shown with the answer to
    // "dock/supply_dialog", else null.
    rt::Ref<game::module::dock::DockSupplyPanel> openDockSupply(const testsupport::LocalServer& server) {
        const auto hud = hudView();
        const auto info = hud ? hud->getRoleInfo() : nullptr;
        if (!info || !info->supplBtn) return nullptr;
        testsupport::unfoldRolePanel(player(), *info);
        player().clickOn(testsupport::namePath(*info->supplBtn));
        using game::module::dock::DockSupplyPanel;
        if (!settle([&] {
                return DockSupplyPanel::exists() && DockSupplyPanel::existing()->stage() &&
                       testsupport::answered(server, game::common::ServiceList::GET_DOCK_SUPPLY);
            }))
            return nullptr;
        return DockSupplyPanel::existing();
    }
    // Opens the story window from the HUD's bottom bar as a player does (the application build's
    // toggle first brings the bar back when the right-hand menu shows); true once a tab shows.
    bool openStoryWindow() {
        const auto hud = hudView();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        if (!bar || !bar->storyBtn) return false;
        if (!bar->visible() && hud->appChangeBottomBtn()) {
            player().clickOn(testsupport::namePath(*hud->appChangeBottomBtn()));
            advance(500);
        }
        player().clickOn(testsupport::namePath(*bar->storyBtn));
        using game::module::storyWindow::StoryWindow;
        return settle([] { return StoryWindow::exists() && StoryWindow::existing()->panel(); });
    }
    // Opens the shipyard from the HUD's bottom bar as a player does; true once a tab shows.
    bool openShipyard() {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getBottomBar() || !hud->getBottomBar()->battleReportBtn) return false;
        player().clickOn(testsupport::namePath(*hud->getBottomBar()->battleReportBtn));
        using game::module::shipyard::Shipyard;
        return settle([&] { return Shipyard::exists() && Shipyard::existing()->panel(); });
    }
    // Opens the achievements window from the HUD's bottom bar; the window once a tab shows, else
    // null.
    rt::Ref<game::module::achievement::Achievement> openAchievements() {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getBottomBar() || !hud->getBottomBar()->achievementBtn) return nullptr;
        player().clickOn(testsupport::namePath(*hud->getBottomBar()->achievementBtn));
        using game::module::achievement::Achievement;
        if (!settle([&] { return Achievement::exists() && Achievement::existing()->panel(); })) return nullptr;
        return Achievement::existing();
    }
    // Opens the guild window from the HUD's bottom bar once its chamber button shows; true once a
    // tab shows.
    bool openGuild() {
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        if (!hud || !hud->getBottomBar() || !hud->getBottomBar()->chamberBtn) return false;
        const auto button = hud->getBottomBar()->chamberBtn;
        if (!settle([&] { return button->visible(); })) return false;
        player().clickOn(testsupport::namePath(*button));
        using game::module::guild::Guild;
        return settle([&] { return Guild::exists() && Guild::existing()->panel(); });
    }
    // Takes the fleet into the home harbour from the HUD's bottom bar, then taps the harbour's
    // button of the bar; false when the bar, the harbour or the button is not there.
    bool tapInHomeHarbour(rt::Ref<rt::SimpleButton> game::module::gameUI::BottomBar::*button) {
        const auto hud = hudView();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        if (!bar || !bar->inSideBtn()) return false;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto& input = player();
        input.clickOn(testsupport::namePath(*bar->inSideBtn()));
        const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        if (!settle([&] { return main->nowScene() == harbourScene && testsupport::wheelZooms(); })) return false;
        const auto& target = (*bar).*button;
        if (!target || !target->stage()) return false;
        input.clickOn(testsupport::namePath(*target));
        return true;
    }
    // Opens the discovery scene as a player does: the HUD's bottom bar takes the fleet into the home
    // harbour, whose map button opens the scene; the scene once its far scope is in and its sail
    // button shows, else null.
    rt::Ref<game::module::discover::Discover> openDiscover() {
        if (!tapInHomeHarbour(&game::module::gameUI::BottomBar::mapBtn)) return nullptr;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto discoverScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
        rt::Ref<game::module::discover::Discover> scene;
        const bool shown = settle([&] {
            scene = game::module::discover::Discover::existing();
            return main->nowScene() == discoverScene && scene && scene->discoverBtn && scene->discoverBtn->stage() &&
                   scene->slectScope() == u"SCOPE3";
        });
        return shown ? scene : nullptr;
    }
    // Opens the sea chart as a player does: the HUD's bottom bar takes the fleet into the home
    // harbour, whose sea-chart button opens the chart; the chart once its harbour list's markers
    // stand on the map, nothing is on the way and the map has stopped zooming, else null.
    rt::Ref<game::module::navigate::Navigate> openSeaChart() {
        if (!tapInHomeHarbour(&game::module::gameUI::BottomBar::theaterBtn)) return nullptr;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto chartScene = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
        const bool shown = settle([&] {
            const auto world = game::module::world::WorldManager::existing();
            return main->nowScene() == chartScene && world && world->harborLayer->numChildren() > 0 &&
                   !game::common::Common::isZooming() && rt::Http::activeTransfers() == 0;
        });
        return shown ? game::module::navigate::Navigate::instance() : nullptr;
    }
    // Opens the exchange window from the HUD's market button and waits for the trading tab.
    bool openTradingTab() {
        const auto hud = hudView();
        if (!hud) return false;
        player().clickOn(testsupport::namePath(*hud) + u".bottomBar.cityLayer.transactionBtn");
        using game::module::exchange::Exchange;
        return settle([] {
            if (!Exchange::exists()) return false;
            const auto tab = Exchange::instance()->exchangeTab();
            return tab && tab->stage() && tab->goodsBoxes().size() == 6 && tab->shipBoxes().size() == 6;
        });
    }
    // Opens the guild battle's schedule panel as a player does, once the battle's icon shows on
    // the main city's activity column (a day that opens the battle: worldGame::kGuildBattle): a
    // tap at its picture's point, the assistant that opened on its own closed first; the panel
    // once it shows the battle's introduction from its "guilds/games" reply, else null.
    rt::Ref<game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel>
    openGuildBattleSchedule(const testsupport::LocalServer& server) {
        using game::module::gameUI::worldActivity::guildBattle::GuildBattle;
        using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
        const auto hud = hudView();
        if (!hud) return nullptr;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!settle([&] { return main->guildWorldGameSimpleVO() != nullptr; })) return nullptr;
        rt::Ref<GuildBattle> icon;
        if (!settle([&] {
                auto column = hud->getActivityList();
                icon = column ? rt::as<GuildBattle>(column->getChildByName(u"guildBattle")) : nullptr;
                return icon && icon->visible();
            }))
            return nullptr;
        const std::size_t games = count(server, "guilds/games");
        if (!closeAssistant()) return nullptr;
        // A tap at the icon's point: the bid icon beside it and the world boss panel lie clear of it.
        const auto imgAt = testsupport::centreOnStage(*icon->guildImg);
        player().click(imgAt.x, imgAt.y);
        if (!settle([&] {
                const auto panel = GuildBattleInfoPanel::instance();
                return panel && count(server, "guilds/games") == games + 1 &&
                       panel->introductionText->text().indexOf(u"The winning company") >= 0;
            }))
            return nullptr;
        return GuildBattleInfoPanel::instance();
    }
    // Opens the governor window from the HUD's bottom bar as a player does; true once a tab shows.
    bool openGovernor() {
        const auto hud = hudView();
        if (!hud || !hud->getBottomBar() || !hud->getBottomBar()->officialBtn) return false;
        player().clickOn(testsupport::namePath(*hud->getBottomBar()->officialBtn));
        using game::module::governor::Governor;
        return settle([] { return Governor::exists() && Governor::existing()->stage() && Governor::existing()->panel(); });
    }
    // Opens the treasure map window from the discovery scene (openDiscover) as a player does: its
    // treasure map choice, then its map box; the window once it has played in with its maps
    // listed, else null.
    rt::Ref<game::module::discover::TreasureMapWindow> openTreasureMaps(const game::module::discover::Discover& scene) {
        player().clickOn(testsupport::namePath(*scene.mapRaido));
        if (!settle([&] { return scene.treasureMap->visible() && !rt::Http::activeTransfers(); })) return nullptr;
        player().clickOn(testsupport::namePath(*scene.treasureMap));
        using game::module::discover::TreasureMapWindow;
        rt::Ref<TreasureMapWindow> window;
        const bool shown = settle([&] {
            window = TreasureMapWindow::existing();
            return window && window->stage() && window->alpha() == 1 && window->list() && window->list()->numChildren() > 0;
        });
        return shown ? window : nullptr;
    }
    // Closes the assistant window as a player does when it has opened on its own over the HUD
    // (a role above level 10 gets it FirstJoinManager::ASSISTENT_DELAY_MS after arriving, unless
    // it tapped before): its close button; true once no assistant shows.
    bool closeAssistant() {
        using game::module::assistent::Assistent;
        if (!Assistent::exists() || !Assistent::existing()->stage()) return true;
        player().clickOn(*Assistent::existing()->closeBtn());
        return settle([] { return !Assistent::exists() || !Assistent::existing()->stage(); });
    }
    // How many times the game server was asked for an action ("fleet/set_formation").
    static std::size_t count(const testsupport::LocalServer& server, const std::string& action) {
        const auto actions = server.gameActions();
        return static_cast<std::size_t>(std::count(actions.begin(), actions.end(), action));
    }

    testsupport::TempDir storage{"e2e-storage"};
    testsupport::Player player_{[this](const std::function<bool()>& done) { return settle(done); }};

private:
    bool webBuild_ = false;
    bool qqPlatform_ = false;
};
