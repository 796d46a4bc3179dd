// The UI manager's opener machinery and its home scenes: the generic opener over rows (the
// argument store, the loading bar, the libraries keyed by resource id with their captions, the
// module by class name, only the latest request of a kind opening), the main city and home
// harbour rows, and the small members of the game entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Resource.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/display/GameSprite.h"
#include "game/events/core/LoadResEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IWindow.h"
#include "game/module/Module.h"
#include "game/module/guide/IGuide.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/mainCity/MainCity.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/main/LoadBar.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/XML.h"
#include "game/module/feature/FeatureManager.h"
#include "rt/Dictionary.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "game/common/OpenerFakes.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"

namespace tests::openers {

using testsupport::QueueRecorder;
using testsupport::TableConfig;

using game::common::CommonNew;
using game::common::SceneName;
using game::common::UIManager;

// Hands back a reference to the locator's own handle instead of a copy, so each call reads the
// main record held at that moment.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// A window of two tabs kept as its class's one instance.
class OpenerWindow : public game::module::Module, public virtual game::module::IWindow {
    RT_CLASS(OpenerWindow, game::module::Module)
public:
    // The panel name is simply stored and handed back, so the tab a test asked for can be read
    // again after the manager has opened the window.
    void panelName(const rt::String& value) override { panel_ = value; }
    rt::String panelName() const override { return panel_; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    rt::String getIndexZeroTabName() const override { return u"t"; }

private:
    rt::String panel_;
};
// Registered with the interface but without a static instance, unlike its two subclasses. The
// lookup by class name is expected to come back empty for this class, and a test below relies on
// that difference.
RT_DEFINE_CLASS(OpenerWindow, "tests.openers.OpenerWindow") { c.implements<game::module::IWindow>(); }

// One instance per process, so a test can compare what the manager stored with what instance()
// returns. The window interface is inherited through OpenerWindow.
class ChurchWindow : public OpenerWindow, public rt::Singleton<ChurchWindow> {
    RT_CLASS(ChurchWindow, OpenerWindow)
public:
    explicit ChurchWindow(Token) { setName(u"church"); }
    static rt::Ref<ChurchWindow> instance() { return getInstance(); }
};
// The static instance entry is what lets the opener turn the class name in a row into an object.
// The registered name must match the row's className exactly.
RT_DEFINE_CLASS(ChurchWindow, "tests.openers.ChurchWindow") { c.staticInstance(); }

// Stands beside the church window so that two requests of the same kind can compete. The "twins"
// row names this class as well, but keeps its result in a different slot.
class InnWindow : public OpenerWindow, public rt::Singleton<InnWindow> {
    RT_CLASS(InnWindow, OpenerWindow)
public:
    explicit InnWindow(Token) { setName(u"inn"); }
    static rt::Ref<InnWindow> instance() { return getInstance(); }
};
RT_DEFINE_CLASS(InnWindow, "tests.openers.InnWindow") { c.staticInstance(); }

// A harbour module that records what it is told, with the scene shown at that moment.
class RecordingHarbour : public game::module::Module, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(RecordingHarbour, game::module::Module)
public:
    // The calls received, in order, each as text followed by "@" and the scene number at that
    // moment. The suffix shows whether a call came before or after the scene switch.
    std::vector<std::string> told;
    rt::Ref<rt::DisplayObject> display() const override {
        // The method is const but has to give out a mutable handle, and self() yields a const one
        // here, so the constness is cast away on the shared pointer.
        return std::const_pointer_cast<RecordingHarbour>(self<RecordingHarbour>().shared());
    }
    void setBossImgVisible(bool) override {}
    void setBossImgDisappear() override {}
    rt::String category() const override { return u""; }
    void isShowName(bool value) override { note("isShowName:" + std::string(value ? "true" : "false")); }
    void initCategory(const rt::String& value) override { note("initCategory:" + value.toUtf8()); }

private:
    // The scene is read when the call arrives, not when the test checks it. A category of "trade"
    // set after the switch is stored as "initCategory:trade@" plus the number of MAIN_HARBOR.
    void note(const std::string& what) { told.push_back(what + "@" + std::to_string(mainVO()->nowScene())); }
};
RT_DEFINE_CLASS(RecordingHarbour, "tests.openers.RecordingHarbour") {
    c.implements<game::module::mainHarbor::IMainHarbor>();
}

// Test rows keep their module in a slot of their own.
rt::Ref<rt::Object>& kept(const char* key) {
    // The map is static, so the slots outlive a single test, which is why the fixture empties them
    // before and after each one. Asking for an unknown key creates an empty slot, and a map keeps
    // references to its elements valid when others are inserted, so the returned reference can be
    // held.
    static std::map<std::string, rt::Ref<rt::Object>> slots;
    return slots[key];
}
// Builds the reader and writer pair through which the manager reaches a row's module. Both lambdas
// capture the bare pointer, not the text, so the key has to outlive the row; the callers pass
// string literals.
UIManager::ModuleSlot slotOf(const char* key) {
    return {[key](const UIManager&) { return kept(key); },
            [key](UIManager&, const rt::Ref<rt::Object>& o) {
                // An object that is not a window is refused with false, and the slot keeps what it
                // had.
                if (!rt::as<game::module::IWindow>(o)) return false;
                kept(key) = o;
                return true;
            }};
}
// The rows are function statics, so the references given out stay valid across tests. Each row
// lists its view library before its module library, and the tests compare the queue in that same
// order.
const UIManager::OpenerRow& windowRow(const char* which) {
    using Kind = UIManager::OpenerKind;
    // Each library pairs a resource id with the number of its caption text. The fixture defines no
    // text for 0020148, so that caption shows up in the queue as "[0020148]".
    static const UIManager::OpenerRow church{.key = u"church",
                                             .libraries = {{u"churchView", u"0020148"}, {u"church", u"0020147"}},
                                             .className = u"tests.openers.ChurchWindow",
                                             .kind = Kind::Window,
                                             .slot = slotOf("church")};
    static const UIManager::OpenerRow inn{.key = u"inn",
                                          .libraries = {{u"innView", u"0020137"}, {u"inn", u"0020138"}},
                                          .className = u"tests.openers.InnWindow",
                                          .kind = Kind::Window,
                                          .slot = slotOf("inn")};
    // Its library exists in the table, so loading succeeds and the failure appears only when the
    // class name is looked up.
    static const UIManager::OpenerRow nowhere{.key = u"nowhere",
                                              .libraries = {{u"innView", u"0020137"}},
                                              .className = u"tests.openers.NoSuchWindow",
                                              .kind = Kind::Window,
                                              .slot = slotOf("nowhere")};
    // Two libraries whose captions are the same text.
    static const UIManager::OpenerRow twins{.key = u"twins",
                                            .libraries = {{u"itemView", u"0020144"}, {u"kuafushopView", u"0020144"}},
                                            .className = u"tests.openers.InnWindow",
                                            .kind = Kind::Window,
                                            .slot = slotOf("twins")};
    // Copied into a std::string so that == compares characters and not pointers. A name that
    // matches none of the first three falls through to the "nowhere" row, so a misspelt name in a
    // test shows up as a missing module class.
    const std::string w = which;
    return w == "church" ? church : w == "inn" ? inn : w == "twins" ? twins : nowhere;
}

// Builds the argument object an opener takes, with the requested tab under "panelName". The names
// used by the tests are "t" and "u", the two tabs the fixture opens.
rt::Ref<rt::DynObject> tab(const char16_t* panelName) {
    auto args = rt::make<rt::DynObject>();
    args->set(u"panelName", rt::Value(panelName));
    return args;
}

// The resource table behind the fake configuration. Each element name is a resource id, and its
// url and version reappear in the queue records: mainCityView with version 3 ends in
// "assets/swf/MainCityView.swf|class|3". Changing a url or version here means changing the
// expected strings in the tests.
const char* kResConfig = R"(<resConfig>
  <churchView url="assets/swf/ChurchView.swf" version="1"/>
  <church url="game/module/Church.swf" version="1"/>
  <innView url="assets/swf/InnView.swf" version="2"/>
  <inn url="game/module/Inn.swf" version="1"/>
  <itemView url="test/ItemView.swf" version="1"/>
  <kuafushopView url="test/KuafuView.swf" version="1"/>
  <mainCityView url="assets/swf/MainCityView.swf" version="3"/>
  <mainCity url="game/module/MainCity.swf" version="1"/>
  <guideView url="assets/swf/GuideView.swf" version="1"/>
  <guide url="game/module/Guide.swf" version="1"/>
  <movieView url="assets/swf/MovieView.swf" version="1"/>
  <featureView url="assets/swf/FeatureView.swf" version="1"/>
  <mainHarborView url="assets/swf/MainHarborView.swf" version="1"/>
  <mainHarbor url="game/module/MainHarbor.swf" version="1"/>
  <!-- A second row of an id, as the bundled table has: the first one counts. -->
  <guide url="game/module/Guide.swf" version="2"/>
</resConfig>)";

// Gives each test a manager on a fake stage with a recording queue in place of real loading.
// Requests pile up in the queue until a test calls finish(), so the state during loading can be
// checked separately from the state after it.
class UIManagerOpenersTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The slots are static and would otherwise carry a window over from an earlier test,
        // making its row look loaded already.
        for (const char* key : {"church", "inn", "nowhere", "twins"}) kept(key) = nullptr;
        config = rt::make<TableConfig>(kResConfig);
        // Only two texts are defined. "City " becomes the front part of a caption such as "City
        // city1", and 0020144 is the caption both "twins" libraries share. Any other number the
        // tests expect appears in square brackets.
        config->texts = {{"0020154", "City "}, {"0020144", "Item interface"}};
        // The configuration is shared through CommonNew, so it has to be in place before a test
        // opens a row.
        CommonNew::config() = config;
        // The loading bar takes its graphics from this symbol, so it is defined before the opener
        // stage is installed.
        defineSymbols(R"([{"name": "mainUI.LoadBar", "kind": "MovieClip"}])", "bar");
        // The test windows' tabs are open.
        auto stage = testsupport::installOpenerStage(*ui, {u"t", u"u"});
        queue = stage.queue;
        hud = stage.hud;
        m = ui->manager;
        // The main city builds its image address from the harbour's template, here
        // "assets/img/city/city1.swf", so a harbour has to exist before the city is opened.
        harbour(u"city1");
    }
    void TearDown() override {
        // Lets go of the windows while the base fixture is still up, then lets it take down the
        // rest.
        for (const char* key : {"church", "inn", "nowhere", "twins"}) kept(key) = nullptr;
        UiFixture::TearDown();
    }
    // Replaces the player's harbour with a new one that has only its template set. Tests call it
    // again to change which city image is wanted.
    static void harbour(const char16_t* templete) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->template_ = templete;
        mainVO()->harbor(h);
    }
    // Matches a part of a line, so a test need not know the full wording of the log entry.
    bool logged(const std::string& part) const {
        return std::any_of(logs().begin(), logs().end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // The scene's show effect run to its end.
    void settleScene() { advance(1000); }

    rt::Ref<TableConfig> config;
    rt::Ref<testsupport::FakeGameUI> hud;
    // Records what was asked for in queued and how often loading was started in loads; finish()
    // completes the load and runs the waiting completions.
    rt::Ref<QueueRecorder> queue;
    rt::Ref<UIManager> m;
};

// ---- the generic opener ----------------------------------------------------------------------

TEST_F(UIManagerOpenersTest, AnOpenerQueuesItsLibrariesBehindTheBarAndOpensOnCompletion) {
    m->open(windowRow("church"), tab(u"u"));
    // A record reads id, caption, address, kind and version, separated by bars.
    EXPECT_EQ(queue->queued, (std::vector<std::string>{
                                 "churchView|[0020148]|assets/swf/ChurchView.swf|class|1",
                                 "church|[0020147]|game/module/Church.swf|class|1"}));
    EXPECT_TRUE(ui->loading) << "the bar is up while loading";
    // The slot is filled on completion and not on request, so it is still empty while the bar is
    // up.
    EXPECT_FALSE(kept("church"));
    queue->finish();
    EXPECT_FALSE(ui->loading);
    ASSERT_TRUE(kept("church"));
    EXPECT_EQ(kept("church"), ChurchWindow::instance());
    // The two sides reach the window by different routes, so both are brought to the same
    // interface before their raw addresses are compared.
    EXPECT_EQ(m->nowWindow().get(), rt::as<game::module::IWindow>(ChurchWindow::instance()).get());
    EXPECT_EQ(m->nowWindowPanel().toUtf8(), "u");
    EXPECT_EQ(rt::toString(rt::getProperty(m->openerArgs(u"church"), u"panelName")).toUtf8(), "u");

    // Loaded: the next call completes at once, nothing queued; on the tab shown it closes.
    queue->queued.clear();
    m->open(windowRow("church"), tab(u"u"));
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_FALSE(m->nowWindow());
    // The window was closed by the previous call, so this opens it again, now on the other tab.
    m->open(windowRow("church"), tab(u"t"));
    EXPECT_EQ(m->nowWindowPanel().toUtf8(), "t");
    // Three opens but a single load: the two later ones found the slot filled and never started
    // the queue.
    EXPECT_EQ(queue->loads, 1);
}

TEST_F(UIManagerOpenersTest, OnlyTheLatestWindowRequestOpens) {
    // Neither request has completed when the second one is made, so both completions are waiting
    // when the queue finishes.
    m->open(windowRow("church"), tab(u"u"));
    m->open(windowRow("inn"), tab(u"t"));
    queue->finish();  // both completions run, the church's first
    EXPECT_FALSE(ui->loading);
    EXPECT_FALSE(kept("church")) << "the earlier request stays not loaded";
    ASSERT_TRUE(kept("inn"));
    EXPECT_EQ(m->nowWindow().get(), rt::as<game::module::IWindow>(InnWindow::instance()).get());
    // A single entry shows that the church was never opened, not merely covered by the inn.
    EXPECT_EQ(m->windows().size(), 1u);

    // The church goes through its loading again, fetching only what is missing.
    queue->queued.clear();
    // The libraries are there but the slot is still empty, because the superseded completion did
    // not store its module. The request therefore takes the loading path with nothing to fetch,
    // and opens when the queue finishes.
    m->open(windowRow("church"), tab(u"u"));
    EXPECT_TRUE(queue->queued.empty()) << "its libraries arrived with the first queue";
    queue->finish();
    EXPECT_EQ(m->nowWindow().get(), rt::as<game::module::IWindow>(ChurchWindow::instance()).get());

    // A loaded window opened at once while an earlier request still loads: the earlier one
    // only takes the bar down when it completes.
    kept("inn") = nullptr;
    // With its slot emptied above, the inn counts as not loaded and has to wait for the queue,
    // while the church in the next line can open immediately.
    m->open(windowRow("inn"), tab(u"t"));
    m->open(windowRow("church"), tab(u"t"));
    EXPECT_EQ(m->nowWindowPanel().toUtf8(), "t");
    // Runs the inn's completion, which is no longer the latest request: the bar must go down, yet
    // the church must remain the current window.
    queue->finish();
    EXPECT_FALSE(ui->loading);
    EXPECT_EQ(m->nowWindow().get(), rt::as<game::module::IWindow>(ChurchWindow::instance()).get());
}

TEST_F(UIManagerOpenersTest, AnUnknownModuleClassHidesTheBarAndLogs) {
    m->open(windowRow("nowhere"), tab(u"t"));
    // The class name plays no part until the libraries are in, so the bar goes up as it does for a
    // valid row.
    EXPECT_TRUE(ui->loading);
    queue->finish();
    EXPECT_FALSE(ui->loading);
    EXPECT_FALSE(kept("nowhere"));
    EXPECT_FALSE(m->nowWindow());
    EXPECT_TRUE(logged("no module class tests.openers.NoSuchWindow"));
    EXPECT_FALSE(UIManager::moduleByClass(u"tests.openers.OpenerWindow")) << "a class without a static instance";
}

// The real resource queue over the application folder: libraries whose captions are the same
// text are both loaded, each held under its resource id.
TEST_F(UIManagerOpenersTest, TwoLibrariesOfTheSameCaptionBothLoad) {
    // Real library files are written at the addresses the table gives for the two ids, each with
    // one symbol of its own, so that the presence of a symbol proves its file was loaded.
    testsupport::writeFileBytes(appRoot() / "test/ItemView.swf", catalogue(R"([{"name": "item.A", "kind": "MovieClip"}])", "ItemView"));
    testsupport::writeFileBytes(appRoot() / "test/KuafuView.swf", catalogue(R"([{"name": "kuafu.B", "kind": "MovieClip"}])", "KuafuView"));
    const auto& res = game::common::Resource::getInstance();
    // Swaps the recording queue for the real one. This comes before the loading bar is made, since
    // the new bar is to follow this queue.
    CommonNew::res() = res;
    ui->loadBar = rt::make<game::ui::main::LoadBar>();  // following the real queue
    m->open(windowRow("twins"), tab(u"t"));
    // Real loading takes time, so the loop runs until the slot is filled. The assertion stops the
    // test there if that never happens, as the checks below would tell nothing.
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(kept("twins")); }));
    // Both ids have to be present. Had the shared caption served as the key, the two libraries
    // would have collided.
    EXPECT_TRUE(res->hasRes(u"itemView"));
    EXPECT_TRUE(res->hasRes(u"kuafushopView"));
    EXPECT_TRUE(registry()->definitionOf(u"item.A"));
    EXPECT_TRUE(registry()->definitionOf(u"kuafu.B"));
}

// ---- the home scenes -------------------------------------------------------------------------

TEST_F(UIManagerOpenersTest, TheFirstEntryIntoTheMainCityQueuesItsRows) {
    // Runs the same entry twice. The movie flag adds exactly one library, between the guide and
    // the features, and leaves the other rows and their order unchanged.
    for (const bool movie : {false, true}) {
        SCOPED_TRACE(movie ? "with the opening movie" : "without");
        queue->queued.clear();
        // Emptying the slot makes the second pass a first entry too.
        m->modules().mainCity = nullptr;
        // The scene must be something other than the main city, because a call made while already
        // in the city does nothing.
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::FIGHT));
        m->isShowMovie(movie);
        game::module::mainCity::showMainCity();
        // The city image uses its full address as its id as well, so the address appears twice in
        // its record. The caption joins the text "City " with the template, giving "City city1".
        std::vector<std::string> rows{
            CommonNew::getHttpUrl(u"assets/img/city/city1.swf").toUtf8() + "|City city1|" +
                CommonNew::getHttpUrl(u"assets/img/city/city1.swf").toUtf8() + "|class|3",
            "Sea1|Sea1|assets/img/bg/Sea1.swf|class|3",
            "mainCityView|[0020112]|assets/swf/MainCityView.swf|class|3",
            "mainCity|[0020111]|game/module/MainCity.swf|class|1",
            "guideView|[0020114]|assets/swf/GuideView.swf|class|1",
            "guide|[0020113]|game/module/Guide.swf|class|1"};
        if (movie) rows.push_back("movieView|[0020151]|assets/swf/MovieView.swf|class|1");
        rows.push_back("featureView|[0020116]|assets/swf/FeatureView.swf|class|1");
        EXPECT_EQ(queue->queued, rows);
        EXPECT_TRUE(ui->loading);
        EXPECT_TRUE(logged("features shown:"));
        // The second pass expects the full list again, so whatever the fake queue holds is dropped
        // here.
        queue->held.clear();
    }
}

TEST_F(UIManagerOpenersTest, EnteringTheMainCity) {
    auto bg = rt::make<rt::Sprite>();
    // A background is set only so that its removal on entering the city can be observed.
    m->background(bg);
    auto timers = game::utils::MyTimerManager::getInstance();
    game::common::Config::getInstance()->keep_alive_seconds = 60;
    int joins = 0;
    // Counts the analytics events, so that a repeated join on a later entry would be noticed.
    game::mvc::control::MvcEventDispatcher::getInstance(game::utils::GoogleAnalyticsManager::GA_CHANNEL)
        ->addEventListener(game::utils::GoogleAnalyticsManager::GA_TYPE, [&](rt::Event&) { ++joins; });
    game::module::mainCity::showMainCity();
    queue->finish();
    settleScene();
    ASSERT_TRUE(m->iMainCity());
    EXPECT_EQ(m->iMainCity().get(), rt::as<game::module::mainCity::IMainCity>(game::module::mainCity::MainCity::instance()).get());
    EXPECT_TRUE(m->guide()) << "the guide comes with the city";
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    // The scene and the city are compared as the same interface type, to show that the module kept
    // in the slot is the one on display.
    EXPECT_EQ(m->scene().get(), rt::as<game::module::IModule>(m->iMainCity()).get());
    EXPECT_FALSE(m->background()) << "the background goes";
    EXPECT_FALSE(ui->loading);
    EXPECT_TRUE(timers->hasEventListenerByKey(u"HeartbeatManager"));
    EXPECT_TRUE(game::utils::GoogleAnalyticsManager::getInstance()->isJoin());
    EXPECT_EQ(joins, 1);

    // In the city: nothing, even with another harbour.
    queue->queued.clear();
    // The new template would need a new image, so an empty queue shows that being in the city
    // already is enough to end the call.
    harbour(u"city2");
    game::module::mainCity::showMainCity();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_EQ(queue->loads, 1);

    // Back after another scene: the new template's image first, then the city; the heartbeat
    // and "joinGame" once.
    mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
    game::module::mainCity::showMainCity();
    const std::string city2 = CommonNew::getHttpUrl(u"assets/img/city/city2.swf").toUtf8();
    // Only the image of the new template is fetched. The city module and its companions are in
    // their slots from the first entry, and their rows are not queued again.
    EXPECT_EQ(queue->queued, (std::vector<std::string>{city2 + "|City city2|" + city2 + "|class|3"}));
    EXPECT_TRUE(ui->loading);
    queue->finish();
    settleScene();
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    EXPECT_EQ(joins, 1);

    // A template already loaded switches at once.
    queue->queued.clear();
    // The image of city1 arrived with the first entry, so the scene changes inside the call,
    // without finish().
    harbour(u"city1");
    mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
    advance(400);
    game::module::mainCity::showMainCity();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    // One load for the first entry and one for the city2 image; the return to city1 added none.
    EXPECT_EQ(queue->loads, 2);
}

TEST_F(UIManagerOpenersTest, WithTheOpeningMovieTheCinematicFollowsTheSwitch) {
    // Set before the city is opened, since the flag decides both which libraries are queued and
    // what happens after the switch.
    m->isShowMovie(true);
    game::module::mainCity::showMainCity();
    queue->finish();
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    EXPECT_TRUE(game::common::Common::IS_SHOW_START_MOVIE());
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"HeartbeatManager"))
        << "the cinematic starts the heartbeat when it ends";
    // The join waits along with the heartbeat, whereas a plain entry has done both by this point.
    EXPECT_FALSE(game::utils::GoogleAnalyticsManager::getInstance()->isJoin());
}

TEST_F(UIManagerOpenersTest, TheHomeHarbour) {
    // First entry: its two libraries, then the module with the defaults.
    game::module::mainHarbor::showMainHarbor();
    EXPECT_EQ(queue->queued, (std::vector<std::string>{
                                 "mainHarborView|[0020118]|assets/swf/MainHarborView.swf|class|1",
                                 "mainHarbor|[0020117]|game/module/MainHarbor.swf|class|1"}));
    queue->finish();
    auto real = game::module::mainHarbor::MainHarbor::instance();
    // The slot must hold the class's own instance, which is why the checks that follow can read
    // the defaults directly from it.
    EXPECT_EQ(m->iMainHarbor().get(), rt::as<game::module::mainHarbor::IMainHarbor>(real).get());
    EXPECT_EQ(real->category().toUtf8(), "");
    EXPECT_FALSE(real->isShowName());
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_HARBOR));

    // In the harbour its arguments are dropped.
    game::module::mainHarbor::showMainHarbor(u"trade", true);
    EXPECT_EQ(real->category().toUtf8(), "");
    // The stored arguments are checked too: the dropped call must not leave "trade" behind for a
    // later entry to pick up.
    EXPECT_EQ(rt::toString(rt::getProperty(m->openerArgs(u"mainHarbor"), u"category")).toUtf8(), "");

    // Loaded: after whatever the queue holds; the name before the switch, the category after.
    auto harbourModule = rt::make<RecordingHarbour>();
    // With a module in the slot the harbour counts as loaded, and the recorder takes the place of
    // the real one to reveal the order of the calls.
    ui->mainHarbor = harbourModule;
    mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
    advance(400);
    game::module::mainHarbor::showMainHarbor(u"trade", true);
    EXPECT_TRUE(harbourModule->told.empty()) << "a later turn";
    queue->finish();
    // The scene numbers carry the check: the name flag arrives while the old scene still shows,
    // the category once the harbour has become the scene.
    EXPECT_EQ(harbourModule->told, (std::vector<std::string>{"isShowName:true@" + std::to_string(SceneName::NAVIGATE),
                                                             "initCategory:trade@" + std::to_string(SceneName::MAIN_HARBOR)}));
}

// The two openers belong to different modules but compete as scenes, so the later city request
// cancels the harbour although both loads complete.
TEST_F(UIManagerOpenersTest, TheScenesKeepOnlyTheLatestRequest) {
    game::module::mainHarbor::showMainHarbor(u"trade");
    game::module::mainCity::showMainCity();
    queue->finish();
    settleScene();
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    EXPECT_FALSE(m->iMainHarbor()) << "the harbour stays not loaded";
    EXPECT_FALSE(ui->loading);
}

// The queue giving up drops every completion waiting (its Part's rule). A request that did not
// queue the item that failed is asked for again and opens; one whose own library failed stays
// closed and is not asked again (the loading bar's error text tells the player why; a home scene
// shows the launcher alert with its retry).
TEST_F(UIManagerOpenersTest, AGiveUpAsksAgainForTheRequestsWhoseLibraryDidNotFail) {
    using game::events::core::LoadResEvent;
    // One give-up scenario: what is opened, which item the queue reports as failed, and what
    // should follow.
    struct Case {
        const char* name;
        const char* opener;    // "church", "inn" or "harbour" (the home harbour's first entry)
        // The text carried by the error event. It may be an address unrelated to the request, a
        // library id, or an id with an error suffix such as "inn_SecurityErrorHandler!", which
        // must still be recognised as the inn's own library.
        const char16_t* failed;
        bool opens, alert;
    };
    // The church appears once and the inn never opens, so their slots need no clearing between
    // cases. The harbour appears twice and opens the first time, so its slot is reset in the loop.
    const std::vector<Case> cases = {
        {"a window, another's load", "church", u"assets/img/seaBg/2.jpg", true, false},
        {"a window, its own library", "inn", u"innView", false, false},
        {"a window, its own library's security error", "inn", u"inn_SecurityErrorHandler!", false, false},
        {"the home harbour, another's load", "harbour", u"assets/img/seaBg/2.jpg", true, false},
        {"the home harbour, its own library", "harbour", u"mainHarborView", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string opener = c.opener;
        // Forgets what earlier cases loaded. Otherwise a library could count as present and the
        // opener would queue nothing, which the assertion below rules out.
        queue->held.clear();
        m->modules().mainHarbor = nullptr;
        // Puts the player outside the harbour, as a call made inside it would be ignored.
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
        if (opener == "harbour") game::module::mainHarbor::showMainHarbor();
        else m->open(windowRow(c.opener), tab(u"t"));
        // A copy, taken before the list is cleared, so that a repeated request can be compared
        // with the first one item by item.
        const auto queued = queue->queued;
        ASSERT_FALSE(queued.empty());
        // Given up: the waiting list and every completion dropped, then ERROR.
        queue->queued.clear();
        queue->waiting.clear();
        queue->dispatchEvent(rt::make<LoadResEvent>(LoadResEvent::ERROR, c.failed));
        // The repeated request is looked for after some time has passed, not directly after the
        // event.
        advance(100);
        // A request that is asked again must queue the same libraries in the same order; one whose
        // own library failed must queue nothing.
        EXPECT_EQ(queue->queued, c.opens ? queued : std::vector<std::string>{}) << "its libraries queued again";
        queue->finish();
        settleScene();
        const bool opened = opener == "harbour" ? static_cast<bool>(m->iMainHarbor()) : static_cast<bool>(kept(c.opener));
        EXPECT_EQ(opened, c.opens);
        // An alert object may exist without being shown, so it counts only when it is also on the
        // stage.
        EXPECT_EQ(m->alert() && m->alert()->stage(), c.alert) << "the launcher alert";
        // A window left open by this case would still be the current one when the next case
        // begins.
        if (const auto shown = rt::as<rt::DisplayObject>(m->nowWindow())) m->closeWindow(shown);
    }
}

// ---- the game entry's small members ----------------------------------------------------------

TEST_F(UIManagerOpenersTest, TheAppLayoutSidesAreWholeNumbersOfTheAppOnTheStage) {
    auto s = rt::Stage::getInstance();
    // Fractional sizes show that the results are cut to whole numbers. The second value, the
    // longer side, is set against the stage width and the first against the stage height, as for a
    // screen turned on its side.
    s->setFullScreenSize(640.7, 1136.9);
    struct Case {
        const char* name;
        bool app, onStage;
    };
    // Both conditions must hold for a non-zero result, so each of the last two cases switches off
    // just one of them.
    for (const Case& c : {Case{"app", true, true}, Case{"web", false, true}, Case{"off the stage", true, false}}) {
        SCOPED_TRACE(c.name);
        c.app ? app() : web();
        // The manager is not put back on the stage afterwards, so this case has to stay last.
        if (!c.onStage) s->removeChild(m);
        if (c.app && c.onStage) {
            EXPECT_EQ(m->appDistance(), static_cast<std::int32_t>(1136.9 - CommonNew::gameStageWidth()));
            EXPECT_EQ(m->appHeight(), static_cast<std::int32_t>(640.7 - CommonNew::gameStageHeight()));
        } else {
            EXPECT_EQ(m->appDistance(), 0);
            EXPECT_EQ(m->appHeight(), 0);
        }
    }
}

}  // namespace tests::openers
