// The UI manager's wheel zoom between the map scenes and its map drag, on the manual clock:
// the 500 ms step limit, the step by scene and direction with its snapshot, when the wheel is
// armed and when a turn is ignored, the drag bounds (a stage larger than the map included),
// the guide re-check after a drag, and maps that go away in the middle of one.
#include "game/common/MapWheel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideManager.h"
#include "game/common/OpenerFakes.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "game/utils/SystemManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/kit/DragManager.h"
#include "support/GuideWatch.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

namespace tests::mapwheel {

using game::common::AppConfig;
using game::common::Common;
using game::common::MapWheel;
using game::common::SceneName;
using game::module::feature::FeatureName;
using game::module::guide::GuideManager;
using game::module::navigate::NavigateBtnScene;
using game::module::world::WorldManager;

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// A map scene: a module with a picture (the full map size unless given; the scenes differ in
// width, so a snapshot shows whose picture it is).
class MapScene : public game::module::Module {
    RT_CLASS(MapScene, game::module::Module)
public:
    explicit MapScene(const rt::String& name = u"map", double width = 1280) {
        setName(name);
        graphicsRef().beginFill(0x336699);
        graphicsRef().drawRect(0, 0, width, 800);
    }
};
RT_DEFINE_CLASS(MapScene, "tests.mapwheel.MapScene") { c.implements<game::module::IModule>(); }

class CityScene : public MapScene, public virtual game::module::mainCity::IMainCity {
    RT_CLASS(CityScene, MapScene)
public:
    CityScene() : MapScene(u"city", 1000) {}
    rt::Ref<rt::Point> getBuildingPointById(std::uint32_t) override { return nullptr; }
};
RT_DEFINE_CLASS(CityScene, "tests.mapwheel.CityScene") { c.implements<game::module::mainCity::IMainCity>(); }

class HarbourScene : public MapScene, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(HarbourScene, MapScene)
public:
    HarbourScene() : MapScene(u"harbour", 1100) {}
    rt::Ref<rt::DisplayObject> display() const override { return nullptr; }
    void setBossImgVisible(bool) override {}
    rt::String category() const override { return u""; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
    void setBossImgDisappear() override {}
};
RT_DEFINE_CLASS(HarbourScene, "tests.mapwheel.HarbourScene") {
    c.implements<game::module::mainHarbor::IMainHarbor>();
}

class ChartScene : public MapScene, public game::module::navigate::INavigate {
    RT_CLASS(ChartScene, MapScene)
public:
    ChartScene() : MapScene(u"chart") {}
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override {}
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    void appZoomInHandler() override { calls.push_back("appZoomIn"); }
    void appZoomOutHandler() override { calls.push_back("appZoomOut"); }
    std::vector<std::string> calls;
};
RT_DEFINE_CLASS(ChartScene, "tests.mapwheel.ChartScene") { c.implements<game::module::navigate::INavigate>(); }

class MapWheelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        app();
        m = ui->manager;
        // The home scenes' openers queue and wait: the wheel's steps are what is checked here.
        game::common::CommonNew::res() = rt::make<testsupport::QueueRecorder>();
        // The sea chart's opener switches at once to the chart given here: the HUD the switch lays out.
        auto hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        ui->chatWindow = hud->chat;
        city = rt::make<CityScene>();
        harbour = rt::make<HarbourScene>();
        chart = rt::make<ChartScene>();
        world = WorldManager::getInstance();
        recordWorld();
        m->modules().mainCity = city;
        m->modules().mainHarbor = harbour;
        m->modules().navigate = chart;
        // A player of the Mediterranean with both map features open.
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 5;
        home->region_id = Common::MEDITERRANEAN_REGION_ID;
        home->template_ = u"city1";
        mainVO()->harbor(home);
        showFeatures({FeatureName::HARBOR_DISCOVER, FeatureName::HARBOR_NAVIGATE});
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::MAIN_CITY));
    }
    static void showFeatures(std::initializer_list<std::uint32_t> ids) {
        auto shows = rt::make<rt::Array>();
        for (auto id : ids) shows->push(rt::Value(id));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    static void in(std::uint32_t scene) { mainVO()->nowScene(static_cast<std::int32_t>(scene)); }
    MapWheel& wheel() { return m->mapWheel(); }
    void arm() { m->setMouseWheelSceneChangeHandler(true, u"test"); }
    void turn(std::int32_t delta) { input().wheel(300, 200, delta); }
    // Every opener the wheel called, and the world map's and the chart's calls, in order.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const auto& call : ui->opened)
            if (call.rfind("show", 0) == 0) out.push_back(call);
        for (std::size_t i = worldMark; i < worldEvents.size(); ++i) out.push_back(worldEvents[i]);
        for (const auto& call : chart->calls) out.push_back(call);
        return out;
    }
    // A new test's state within one test.
    void fresh() {
        TearDown();
        rt::Singletons::reset();
        SetUp();
    }
    bool stageListens(const char16_t* type) const { return stage()->hasEventListener(type); }
    // The map shown on the scene layer, dragged from startMapDrag on.
    void dragMap(const rt::Ref<MapScene>& map) {
        ui->sceneLayer->addChild(map);
        map->show();
        m->startMapDrag(map);
    }
    void dragChart() { dragMap(chart); }

    rt::Ref<game::common::UIManager> m;
    rt::Ref<CityScene> city;
    rt::Ref<HarbourScene> harbour;
    rt::Ref<ChartScene> chart;
    // The world map's zoom starts, as their event types.
    void recordWorld() {
        worldEvents.clear();
        for (const char16_t* type : {WorldManager::ZOOM_IN_START, WorldManager::ZOOM_OUT_START})
            worldListeners.add(*world, type, this, type, [this](rt::Event& e) { worldEvents.push_back(e.type().toUtf8()); });
    }

    rt::Ref<WorldManager> world;
    std::vector<std::string> worldEvents;
    std::size_t worldMark = 0;  // the world map's events before it count for effects()
    rt::Connections worldListeners;
};

TEST_F(MapWheelTest, OneStepEvery500Milliseconds) {
    arm();
    turn(-3);
    advance(400);
    turn(-3);  // 400 ms after the last step: ignored
    EXPECT_EQ(ui->count("showMainHarbor"), 1);
    advance(200);
    turn(-3);  // 600 ms after the last step
    EXPECT_EQ(ui->count("showMainHarbor"), 2);
    advance(600);
    turn(-3);
    EXPECT_EQ(ui->count("showMainHarbor"), 3);
}

TEST_F(MapWheelTest, TheChartZoomsInAndTheNextStepReachesTheHarbour) {
    in(SceneName::NAVIGATE);
    arm();
    turn(3);
    EXPECT_FALSE(world->isZoomIn()) << "zoomed in once the zoom's second has passed";
    advance(1100);
    EXPECT_TRUE(world->isZoomIn());
    EXPECT_TRUE(stageListens(rt::MouseEvent::MOUSE_WHEEL)) << "the world map re-arms the wheel when zoomed in";
    turn(3);
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
    advance(400);
    EXPECT_EQ(effects(), (std::vector<std::string>{"showMainHarbor:|false", "zoom_in_start", "appZoomIn"}));
}

TEST_F(MapWheelTest, TheStepBySceneAndDirection) {
    struct Case {
        const char* name;
        std::uint32_t scene;
        bool zoomedIn;  // the world map's view
        std::int32_t delta;
        std::vector<std::string> atOnce;  // openers, world map and chart calls
        const MapScene* snapshotOf;       // null: no snapshot
        bool grows;
        std::vector<std::string> after;  // once the 0.3 s have passed
    };
    const std::vector<Case> cases{
        {"main city, up: nothing", SceneName::MAIN_CITY, false, 3, {}, nullptr, false, {}},
        {"main city, down: the harbour, the city shrinking", SceneName::MAIN_CITY, false, -3,
         {"showMainHarbor:|false"}, city.get(), false, {"showMainHarbor:|false"}},
        {"harbour, down: the chart zoomed in, the harbour shrinking", SceneName::MAIN_HARBOR, false, -3,
         {"showNavigate:0|true|false|1|false"}, harbour.get(), false, {"showNavigate:0|true|false|1|false"}},
        {"harbour, up: the city growing, then the city", SceneName::MAIN_HARBOR, false, 3, {}, city.get(), true,
         {"showMainCity"}},
        {"chart zoomed out, up: the world zooms in, no scene", SceneName::NAVIGATE, false, 3,
         {"zoom_in_start", "appZoomIn"}, nullptr, false, {"zoom_in_start", "appZoomIn"}},
        {"chart zoomed out, down: nothing", SceneName::NAVIGATE, false, -3, {}, nullptr, false, {}},
        {"chart zoomed in, up: the harbour growing, then the harbour", SceneName::NAVIGATE, true, 3, {}, harbour.get(),
         true, {"showMainHarbor:|false"}},
        {"chart zoomed in, down: the world zooms out", SceneName::NAVIGATE, true, -3, {"zoom_out_start", "appZoomOut"},
         nullptr, false, {"zoom_out_start", "appZoomOut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->opened.clear();
        chart->calls.clear();
        rt::Singletons::drop<WorldManager>();
        world = WorldManager::getInstance();
        recordWorld();
        if (c.zoomedIn) {
            world->zoomIn(1);
            advance(1100);
        }
        worldMark = worldEvents.size();
        in(c.scene);
        arm();
        advance(1000);
        turn(c.delta);
        // From the step on (a scene the opener switches to at once re-aims the guide itself).
        testsupport::armGuideCheck();
        EXPECT_EQ(effects(), c.atOnce);
        const auto& snap = wheel().tempScene();
        if (!c.snapshotOf) {
            EXPECT_TRUE(!snap || !snap->parent()) << "no snapshot";
            advance(400);
            EXPECT_EQ(effects(), c.after);
            continue;
        }
        ASSERT_TRUE(snap);
        EXPECT_EQ(snap->parent(), ui->sceneLayer);
        EXPECT_EQ(ui->sceneLayer->getChildAt(ui->sceneLayer->numChildren() - 1), snap) << "on top";
        EXPECT_EQ(snap->getChildAt(0)->width(), c.snapshotOf->width()) << "a picture of the source";
        EXPECT_DOUBLE_EQ(snap->scaleX(), c.grows ? 0 : 1);
        advance(150);
        EXPECT_GT(snap->scaleX(), 0.2);
        EXPECT_LT(snap->scaleX(), 0.8);
        EXPECT_GT(snap->x(), 0);
        advance(250);
        EXPECT_EQ(effects(), c.after);
        if (c.grows) {
            // Grown whole; the scene switch's completion takes it away.
            EXPECT_DOUBLE_EQ(snap->scaleX(), 1);
            EXPECT_DOUBLE_EQ(snap->x(), 0);
            EXPECT_FALSE(c.snapshotOf->visible()) << "the source is hidden behind its snapshot";
            EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
            wheel().removeTempScene();
        } else {
            EXPECT_EQ(snap->parent(), nullptr) << "removed when shrunk";
            EXPECT_DOUBLE_EQ(snap->x(), game::common::CommonNew::gameStageWidth() / 2);
            EXPECT_TRUE(testsupport::guideAsked()) << "the guide re-aims";
        }
        const_cast<MapScene*>(c.snapshotOf)->setVisible(true);
        const_cast<MapScene*>(c.snapshotOf)->setAlpha(1);
    }
}

TEST_F(MapWheelTest, ArmedOnlyInTheMapScenesWithBothFeaturesOpenAndNoAnimation) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool armed;
    };
    const std::vector<Case> cases{
        {"main city", [] {}, true},
        {"home harbour", [] { in(SceneName::MAIN_HARBOR); }, true},
        {"sea chart", [] { in(SceneName::NAVIGATE); }, true},
        {"story map", [] { in(SceneName::STORY); }, false},
        {"battle", [] { in(SceneName::FIGHT); }, false},
        {"discovery hidden", [] { showFeatures({FeatureName::HARBOR_NAVIGATE}); }, false},
        {"navigation hidden", [] { showFeatures({FeatureName::HARBOR_DISCOVER}); }, false},
        {"zooming", [] { Common::isZooming() = true; }, false},
        {"a ship moving", [] { Common::isShipMoveing() = true; }, false},
        {"the harbour busy", [] { game::module::mainHarbor::MainHarborManager::IS_DOING() = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.setup();
        arm();
        EXPECT_EQ(stageListens(rt::MouseEvent::MOUSE_WHEEL), c.armed);
        m->setMouseWheelSceneChangeHandler(false, u"test");
        EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL)) << "disarmed";
    }
    // Off the stage the manager hears no wheel, and arming waits for the stage.
    fresh();
    arm();
    stage()->removeChild(m);
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
    arm();
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
}

// The feature switches can come after the arming (they follow their reply by 10 ms): their
// rebuild re-runs an arming that was asked for, both ways, and leaves a disarming alone.
TEST_F(MapWheelTest, TheFeatureSwitchesReviewAnArmingThatWasAskedFor) {
    auto update = [](std::initializer_list<std::uint32_t> ids) {
        showFeatures(ids);
        game::module::feature::FeatureManager::getInstance()->updateStateDict();
    };
    showFeatures({});
    arm();
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL)) << "the features are not open yet";
    update({FeatureName::HARBOR_DISCOVER, FeatureName::HARBOR_NAVIGATE});
    EXPECT_TRUE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
    update({FeatureName::HARBOR_DISCOVER});
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL)) << "navigation closed again";
    update({FeatureName::HARBOR_DISCOVER, FeatureName::HARBOR_NAVIGATE});
    ASSERT_TRUE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
    m->setMouseWheelSceneChangeHandler(false, u"scrollMouseOverHandler");
    update({FeatureName::HARBOR_NAVIGATE, FeatureName::HARBOR_DISCOVER});
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_WHEEL)) << "a caller's disarming holds";
}

TEST_F(MapWheelTest, IgnoredTurns) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::uint32_t scene;
        std::int32_t delta;
        bool handled;
    };
    const auto toOtherRegion = [] { mainVO()->harbor()->region_id = 2; };
    const std::vector<Case> cases{
        {"none: handled", [] {}, SceneName::MAIN_CITY, -3, true},
        {"a window open", [] { mainVO()->nowWindow(rt::Value(rt::Ref<rt::Object>(rt::make<rt::DynObject>()))); },
         SceneName::MAIN_CITY, -3, false},
        {"loading", [this] { ui->loading = true; }, SceneName::MAIN_CITY, -3, false},
        {"zooming since armed", [] { Common::isZooming() = true; }, SceneName::MAIN_CITY, -3, false},
        {"in a scroll bar", [] { game::utils::SystemManager::IS_IN_SCROLLBAR() = true; }, SceneName::MAIN_CITY, -3,
         false},
        {"the home harbour in another region", toOtherRegion, SceneName::MAIN_CITY, -3, false},
        {"the chart showing another region", [] { NavigateBtnScene::region_id() = 3; }, SceneName::MAIN_CITY, -3,
         false},
        {"out of a harbour of another region", [toOtherRegion] {
             NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
             toOtherRegion();
         }, SceneName::MAIN_HARBOR, -3, false},
        {"up in a boss harbour", [] { mainVO()->harbor()->harbor_id = 28; }, SceneName::MAIN_HARBOR, 3, false},
        {"down in a boss harbour: handled", [] { mainVO()->harbor()->harbor_id = 28; }, SceneName::MAIN_HARBOR, -3,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        in(c.scene);
        arm();
        ASSERT_TRUE(stageListens(rt::MouseEvent::MOUSE_WHEEL));
        c.setup();
        turn(c.delta);
        advance(400);
        EXPECT_EQ(!effects().empty(), c.handled);
        EXPECT_EQ(static_cast<bool>(wheel().tempScene()), c.handled);
    }
    // The chart's region is taken from the home harbour while it is still 0.
    fresh();
    mainVO()->harbor()->region_id = 2;
    arm();
    turn(-3);
    EXPECT_EQ(NavigateBtnScene::region_id(), 2u);
}

TEST_F(MapWheelTest, DragBounds) {
    struct Case {
        const char* name;
        double w, h, scale;
        double x, y, width, height;
    };
    const std::vector<Case> cases{
        {"a smaller stage", 1136, 640, 1, -144, -160, 144, 160},
        {"the map's size: fixed at the origin", 1280, 800, 1, 0, 0, 0, 0},
        {"scaled", 1136, 640, 1.5, -784, -560, 784, 560},
        {"a larger stage: fixed and centred", 1400, 900, 1, 60, 50, 0, 0},
        {"wider only: x centred, y free", 1400, 640, 1, 60, -160, 0, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStageSize(c.w, c.h);
        AppConfig::APP_GOLBA_SCALE() = c.scale;
        const auto b = MapWheel::dragBounds();
        EXPECT_DOUBLE_EQ(b->x, c.x);
        EXPECT_DOUBLE_EQ(b->y, c.y);
        EXPECT_DOUBLE_EQ(b->width, c.width);
        EXPECT_DOUBLE_EQ(b->height, c.height);
    }
    AppConfig::APP_GOLBA_SCALE() = 1;

    // Dragged through the pointer: the corner stays between (stage - map) and (0, 0).
    setStageSize(1136, 640);
    dragChart();
    input().drag(500, 300, 900, 700);
    EXPECT_DOUBLE_EQ(chart->x(), 0);
    EXPECT_DOUBLE_EQ(chart->y(), 0);
    input().drag(500, 300, -1000, -1000);
    EXPECT_DOUBLE_EQ(chart->x(), -144);
    EXPECT_DOUBLE_EQ(chart->y(), -160);

    // A stage larger than the map: the map sits centred and does not move.
    setStageSize(1400, 900);
    m->startMapDrag(chart);
    input().drag(500, 300, 100, 700);
    EXPECT_DOUBLE_EQ(chart->x(), 60);
    EXPECT_DOUBLE_EQ(chart->y(), 50);
}

TEST_F(MapWheelTest, TheGuideReAimsAfterADragUnlessTheMapIsCentred) {
    // A check due, and the guide's hides (a check without a step hides it; so does a press).
    const auto due = [] { return GuideManager::getInstance()->checkPending(); };
    const auto hides = [this] { return static_cast<int>(ui->hideGuideCalls); };
    setStageSize(1136, 640);  // centred: (-72, -80)
    dragChart();
    advance(GuideManager::RESIZE_DELAY_MS + GuideManager::CHECK_DELAY_MS);  // the guide's check after the resize
    input().press(500, 300);
    EXPECT_FALSE(Common::IS_SHOW_GUIDE()) << "quiet during the drag";
    input().move(428, 220);
    input().release(428, 220);
    EXPECT_TRUE(Common::IS_SHOW_GUIDE());
    ASSERT_DOUBLE_EQ(chart->x(), -72);
    ASSERT_DOUBLE_EQ(chart->y(), -80);
    int before = hides();
    advance(1000);
    EXPECT_FALSE(due());
    EXPECT_EQ(hides(), before) << "centred: no re-check";

    input().drag(428, 220, 427, 220, 1);
    EXPECT_DOUBLE_EQ(chart->x(), -73);
    advance(499);
    EXPECT_FALSE(due());
    advance(1);
    EXPECT_TRUE(due()) << "one pixel off: a re-check 500 ms after the release";

    // Releases in a row leave one check, 500 ms after the last.
    input().drag(427, 220, 420, 220, 1);
    advance(300);
    input().drag(420, 220, 410, 220, 1);
    before = hides();
    advance(499);
    EXPECT_FALSE(due());
    EXPECT_EQ(hides(), before);
    advance(1);
    EXPECT_TRUE(due());

    // With a window open the press leaves the guide as it is.
    mainVO()->nowWindow(rt::Value(rt::Ref<rt::Object>(rt::make<rt::DynObject>())));
    Common::IS_SHOW_GUIDE() = true;
    input().press(500, 300);
    EXPECT_TRUE(Common::IS_SHOW_GUIDE());
    input().release(500, 300);
}

TEST_F(MapWheelTest, TheDragsListenersGoWithStopTheMapsRemovalAndTheMap) {
    dragChart();
    EXPECT_TRUE(stageListens(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(stageListens(rt::MouseEvent::MOUSE_UP));
    m->stopMapDrag(chart);
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*chart));

    // Taken off the stage: the drag ends with it.
    m->startMapDrag(chart);
    m->startMapDrag(chart);  // again: one registration
    ui->sceneLayer->removeChild(chart);
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*chart));

    // Destroyed in the middle of a drag: harmless.
    setStageSize(1136, 640);
    dragChart();
    input().press(500, 300);
    input().move(450, 250);
    ui->sceneLayer->removeChild(chart);
    m->modules().navigate = nullptr;
    chart = nullptr;
    input().move(400, 200);
    input().release(400, 200);
    advance(1000);
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stageListens(rt::MouseEvent::MOUSE_UP));

    // Destroyed between the release and its guide check: no check.
    auto map = rt::make<MapScene>();
    dragMap(map);
    input().drag(500, 300, 450, 300, 1);
    ui->sceneLayer->removeChild(map);
    map = nullptr;
    const int before = static_cast<int>(ui->hideGuideCalls);
    advance(1000);
    EXPECT_FALSE(GuideManager::getInstance()->checkPending());
    EXPECT_EQ(static_cast<int>(ui->hideGuideCalls), before) << "no check ran";
}

}  // namespace tests::mapwheel
