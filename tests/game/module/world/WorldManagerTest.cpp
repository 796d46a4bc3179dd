/*
 * Tests the world map as a scene: its layers and tiles, the sea pictures, zooming, centring,
 * dragging, the fleet's voyage and the guide's arrows. The fixture installs a fake resource queue,
 * a layout of four harbours and a fleet at harbour 3; world() then puts the WorldManager singleton
 * on the scene layer and records its zoom and move events. Time is moved by advance(), so a test
 * starts an action, steps to just before or after its end and reads positions, events and the
 * calls noted in ui->opened. Some state lives in static flags and singletons outside the map,
 * which is why tests that loop over cases reset it between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IResource.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/MapItem.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/model/BossModelLocator.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Connections.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/DragManager.h"
#include "rt/tween/TweenMax.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/UiFixture.h"

using game::common::Common;
using game::common::CommonNew;
using game::common::Constants;
using game::common::SceneName;
using game::module::navigate::HarborPointMC;
using game::module::world::MapItem;
using game::module::world::WorldManager;

namespace {

// The resource queue: what was queued by URL, each load's completion held until finish().
class FakeRes : public game::common::interfaces::IResource {
    RT_CLASS(FakeRes, game::common::interfaces::IResource)
public:
    std::vector<std::string> queued;
    std::vector<std::function<void()>> waiting;
    // Notes the URL and loads nothing; a test compares the queued list to see what the map asked
    // for and in what order.
    bool addRes(const rt::String&, const rt::String& url, const rt::String&, const rt::String&,
                const rt::String&) override {
        queued.push_back(url.toUtf8());
        return false;
    }
    // The callback is kept instead of run, so a test can look at the map between the request and
    // its completion. An empty callback is not stored, as finish() calls whatever is in the list.
    bool load(std::function<void()> fn, bool) override {
        if (fn) waiting.push_back(std::move(fn));
        return true;
    }
    void finish() {
        // The list is moved out before the callbacks run: one that calls load() again then adds to
        // the emptied member and not to the vector being looped over.
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& f : w) f();
    }
    // Nothing counts as held already, whatever was queued before.
    bool hasRes(const rt::String&) override { return false; }
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    // Returns a new bitmap on each call, so a replaced sea picture is a different object from the
    // one before it.
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override {
        return rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(128, 80));
    }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
};
RT_DEFINE_CLASS(FakeRes, "tests.world.FakeRes") {}

// The sea chart as the map reaches it: its skip link, its discovery mode and its pointer input.
class Chart : public game::module::Module, public game::module::navigate::INavigate {
    RT_CLASS(Chart, game::module::Module)
public:
    // The link starts hidden, so a test that later finds it visible knows that the voyage showed
    // it.
    Chart() : link(rt::make<rt::Sprite>()) { link->setVisible(false); }
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    rt::Ref<rt::DisplayObject> textLink() const override { return link; }
    bool showDiscover() const override { return discover; }
    rt::Ref<rt::Point> getAutoExchangePoint() const override { return autoExchange; }
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    rt::Ref<rt::Sprite> link;
    bool discover = false;
    rt::Ref<rt::Point> autoExchange;
};
RT_DEFINE_CLASS(Chart, "tests.world.Chart") { c.implements<game::module::navigate::INavigate>(); }

using Strings = std::vector<std::string>;

// Hands out the model's own reference, so what a test sets through it is what the map reads.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class WorldManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The web build is the default here; the test of the application build calls app() before
        // the map is first made.
        web();
        setStageSize(1280, 800);
        CommonNew::gameStageWidth() = 1280;
        CommonNew::gameStageHeight() = 800;
        res = rt::make<FakeRes>();
        // The queue has to be in place before world() is called, since the application build asks
        // for its picture while the map is being made.
        CommonNew::res() = res;
        // These are the symbols that the view attributes in the layouts below refer to.
        // "no.SuchClass" is left out on purpose, to see a building without a class skipped.
        defineSymbols(R"([
            {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
            {"name": "test.Build", "kind": "MovieClip", "bounds": [0, 0, 60, 60]},
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "navigate.Harbor_{1..3,33}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])");
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(
            R"(<MainHarbor><worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/></MainHarbor>)");
        // Harbour 1 near the top-left corner, 2 near the bottom-right, 3 in the middle, 4 between.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(R"(<MainCity>
            <worldMapNew>
              <harbor id="1" x="30" y="30" bigX="100" bigY="100"/>
              <harbor id="2" x="1250" y="770" bigX="3900" bigY="2300"/>
              <harbor id="3" x="640" y="400" bigX="2000" bigY="1200"/>
              <harbor id="4" x="700" y="420" bigX="2200" bigY="1300"/>
            </worldMapNew>
            <anchors><anchor id="1" bigX="2100" bigY="1400"/></anchors>
            <lines><line name="harbor3_anchor1"/><line name="anchor1_harbor4"/></lines>
            <builds><build view="test.Build" x="10" y="20"/><build view="no.SuchClass" x="1" y="1"/></builds>
            </MainCity>)");
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 3;
        home->region_id = Common::MEDITERRANEAN_REGION_ID;
        mainVO()->harbor(home);
        // The displayed region equals the fleet's, so no sea picture is queued unless a test
        // changes the region.
        game::module::navigate::NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
    }
    void TearDown() override {
        // The recorded listeners write into this fixture's events, so they are cut off before the
        // base fixture takes the stage down.
        listeners.clear();
        UiFixture::TearDown();
    }
    const rt::Ref<WorldManager>& world() {
        const auto& w = WorldManager::getInstance();
        // Having a stage shows that the map was set up by an earlier call. Without this check a
        // second call would add the listeners again and each event would be recorded twice.
        if (!w->stage()) {
            w->setName(u"worldManager");
            ui->sceneLayer->addChild(w);
            for (const char16_t* type : {WorldManager::ZOOM_IN_START, WorldManager::ZOOM_IN_COMPLETE,
                                         WorldManager::ZOOM_OUT_START, WorldManager::ZOOM_OUT_COMPLETE,
                                         WorldManager::ZOOM_MOVE_START, WorldManager::ZOOM_MOVE_COMPLETE,
                                         WorldManager::MOVE_START, WorldManager::MOVE_OVER})
                listeners.add(*w, type, this, type, [this](rt::Event& e) { events.push_back(e.type().toUtf8()); });
        }
        return w;
    }
    // The map zoomed in on the fleet's harbour, the zoom's events forgotten.
    const rt::Ref<WorldManager>& zoomedIn() {
        // The zoom lasts one second and 1100 ms carries it past its end. The events are cleared
        // afterwards so that a test sees just what it causes itself.
        world()->showCurrentHarbor(1);
        advance(1100);
        events.clear();
        return world();
    }
    rt::Ref<HarborPointMC> marker(std::int32_t id) {
        auto m = rt::make<HarborPointMC>();
        m->harborId(id);
        m->setNewMc();
        // Once it is in the harbour layer, the marker is what getHarbor(id) returns.
        world()->harborLayer->addChild(m);
        return m;
    }

    // Harbour 3, anchor 1, harbour 4, each moved by the ship's offset (35, 50).
    static rt::Ref<rt::Array> route() {
        // Harbour 3 at (2000, 1200) becomes (2035, 1250), the anchor at (2100, 1400) becomes
        // (2135, 1450) and harbour 4 at (2200, 1300) becomes (2235, 1350).
        return testsupport::json(R"([{"x": 2035, "y": 1250}, {"x": 2135, "y": 1450}, {"x": 2235, "y": 1350}])")
            .as<rt::Array>();
    }
    // The chart on the scene layer, the fleet arriving at harbour h.
    rt::Ref<Chart> chartAt(std::uint32_t h, bool discover) {
        // The map reaches the chart through ui->navigate. The main model must have a harbour when
        // this is called, because its id is overwritten in place; the case without a harbour
        // therefore clears it afterwards.
        auto chart = rt::make<Chart>();
        chart->discover = discover;
        ui->navigate = chart;
        ui->sceneLayer->addChild(chart);
        mainVO()->harbor()->harbor_id = h;
        return chart;
    }
    // The scene openers called since the mark.
    Strings openers() const {
        // Keeps the calls that start with one of three names, in order; rfind with position 0
        // matches at the start of the text only. Other calls in ui->opened, such as the guide's,
        // are left out.
        Strings out;
        for (const auto& call : ui->opened)
            if (call.rfind("showMainHarbor", 0) == 0 || call.rfind("showMainCity", 0) == 0 ||
                call.rfind("showDiscover", 0) == 0)
                out.push_back(call);
        return out;
    }

    rt::Ref<FakeRes> res;
    std::vector<std::string> events;
    rt::Connections listeners;
};

TEST_F(WorldManagerTest, TheSceneItsLayersAndTiles) {
    const auto& w = world();
    // The big map is 20 columns of 200 wide, that is 4000, and the stage is 1280: 4000 / 1280 =
    // 3.125.
    EXPECT_DOUBLE_EQ(w->scale, 3.125);
    ASSERT_TRUE(w->worldMc());
    EXPECT_DOUBLE_EQ(w->worldMc()->scaleX(), 3.125);
    ASSERT_TRUE(w->normalMc());
    EXPECT_EQ(w->normalMc()->alpha(), 1) << "the scene starts on the normal map";
    Strings order;
    for (std::int32_t i = 0; i < w->numChildren(); ++i) order.push_back(w->getChildAt(i)->name().toUtf8());
    // Child order is drawing order, so the harbours lie above both maps, the ship above the
    // harbours and the clouds on top.
    EXPECT_EQ(order, (Strings{"bigMap", "normalMc", "harborLayer", "shipLayer", "cloudLayer"}));
    Strings inBig;
    for (std::int32_t i = 0; i < w->bigMap()->numChildren(); ++i)
        inBig.push_back(w->bigMap()->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(inBig, (Strings{"worldMc", "topLayer", "buildsLayer", "lineSprite"}));
    EXPECT_FALSE(w->shipLayer()->mouseEnabled());
    EXPECT_FALSE(w->cloudLayer->mouseChildren());
    EXPECT_EQ(w->shipLayer()->getChildByName(u"navigateShipSprite"), w->navigateShipSprite);

    // Twelve rows of twenty tiles make 240. Tiles are 200 apart and counted from 1, so row 12,
    // column 20 starts at x 19 * 200 = 3800 and y 11 * 200 = 2200.
    ASSERT_EQ(w->topLayer()->numChildren(), 240);
    const auto first = w->topLayer()->getChildByName(u"world_r1_c1_s1");
    const auto last = w->topLayer()->getChildByName(u"world_r12_c20_s1");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(last->x(), 3800);
    EXPECT_EQ(last->y(), 2200);
    EXPECT_EQ(w->getMapItemName(3, 7), u"world_r3_c7_s1");

    ASSERT_EQ(w->buildsLayer()->numChildren(), 1) << "a building class that cannot be made is skipped";
    EXPECT_EQ(w->buildsLayer()->getChildAt(0)->x(), 10);
    EXPECT_EQ(w->buildsLayer()->getChildAt(0)->y(), 20);

    // No marker has been added to the harbour layer yet, so the lookup gives null.
    EXPECT_EQ(w->getHarbor(3), nullptr);
    const auto ship = w->navigateShipSprite;
    w->creatShip();
    EXPECT_EQ(w->navigateShipSprite, ship) << "a second creatShip keeps the ship";
    // The small-map place of harbour 3, (640, 400), comes back moved by (8, 12); a harbour that is
    // not in the layout gives null.
    const auto p = w->getHarborPoint(3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 648);
    EXPECT_EQ(p->y, 412);
    EXPECT_EQ(w->getHarborPoint(99), nullptr);
    EXPECT_TRUE(res->queued.empty()) << "the web build's tiles load themselves";
}

TEST_F(WorldManagerTest, TheApplicationBuildShowsOneWholeMapPicture) {
    // The build has to be chosen before the map exists, as the map decides on tiles or a single
    // picture when it is made.
    app();
    const auto& w = world();
    EXPECT_EQ(w->topLayer()->numChildren(), 0);
    EXPECT_EQ(res->queued, (Strings{"assets/img/world/bigWorld.jpg"}));
    // The picture joins the top layer when its load completes, not when it is queued.
    res->finish();
    ASSERT_TRUE(w->bigWorld);
    EXPECT_EQ(w->topLayer()->getChildByName(u"bigWorld"), w->bigWorld);
}

TEST_F(WorldManagerTest, ARegionChangeLoadsItsSeaPicture) {
    const auto& w = world();
    const auto builtIn = w->worldMc();
    w->initMapHandler();
    EXPECT_TRUE(res->queued.empty()) << "the Mediterranean is shown";
    // A region other than the shown one makes initMapHandler() queue that region's picture; the
    // same region, as just before, queues nothing.
    game::module::navigate::NavigateBtnScene::region_id() = 9;
    w->initMapHandler();
    EXPECT_EQ(res->queued, (Strings{"assets/img/seaBg/9.jpg"}));
    EXPECT_EQ(w->region_id, 1u) << "the pictures change once loaded";
    res->finish();
    EXPECT_EQ(w->region_id, 9u);
    EXPECT_NE(w->worldMc(), builtIn);
    // The new pictures must take the old ones' places in the child order, or they would cover the
    // tiles, the buildings or the markers.
    EXPECT_EQ(w->bigMap()->getChildAt(0), w->worldMc());
    EXPECT_EQ(w->getChildAt(1), w->normalMc()) << "just above the big map";
    EXPECT_DOUBLE_EQ(w->worldMc()->scaleX(), 3.125);
    // Going back to region 1 queues a picture too; the built-in one is not brought back.
    game::module::navigate::NavigateBtnScene::region_id() = 1;
    w->initMapHandler();
    res->finish();
    EXPECT_EQ(res->queued, (Strings{"assets/img/seaBg/9.jpg", "assets/img/seaBg/1.jpg"}));
    EXPECT_EQ(w->region_id, 1u);
}

TEST_F(WorldManagerTest, ZoomsDispatchInOrderAndCountAsZoomedInOnlyAtTheirEnd) {
    const auto& w = world();
    w->zoomIn(1);
    // The start event is sent inside the call itself, before any time has passed.
    EXPECT_EQ(events, (Strings{"zoom_in_start"}));
    EXPECT_TRUE(Common::isZooming());
    EXPECT_FALSE(w->isZoomIn());
    // Halfway through, the map must not count as zoomed in, since code that asks isZoomIn() would
    // take unfinished positions as final.
    advance(500);
    EXPECT_FALSE(w->isZoomIn());
    advance(600);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete"}));
    EXPECT_TRUE(w->isZoomIn());
    EXPECT_FALSE(Common::isZooming());
    EXPECT_TRUE(rt::kit::DragManager::isRegistered(*w->bigMap()));
    EXPECT_DOUBLE_EQ(w->bigMap()->scaleX(), 1);
    events.clear();
    w->showCurrentHarbor(1);
    // The start event's text is "zoom_over_start", and no zoom-in or zoom-out event comes with it.
    EXPECT_EQ(events, (Strings{"zoom_over_start"})) << "zoomed in: a re-centring, no zoom";
    advance(1100);
    events.clear();
    w->zoomOut(1);
    // Dragging ends as soon as the zoom-out begins, so the pointer cannot move the map against the
    // running tween.
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*w->bigMap()));
    advance(1100);
    EXPECT_EQ(events, (Strings{"zoom_out_start", "zoom_out_complete"}));
    EXPECT_FALSE(w->isZoomIn());
    // 1 / 3.125 is 0.32, which brings the 4000 wide map back to the stage's 1280.
    EXPECT_DOUBLE_EQ(w->bigMap()->scaleX(), 1 / 3.125);
    EXPECT_EQ(w->harborLayer->x(), 0) << "zoomed out at the top-left";
}

TEST_F(WorldManagerTest, CentringKeepsTheBigMapOverTheStage) {
    const auto& w = world();
    struct Case {
        std::uint32_t harbour;
        double x, y;
    };
    // Harbour 3 at (2000, 1200): its offset from the centre, 50 more, within [-2720, 0] x [-1600, 0].
    const Case cases[] = {{1, 0, 0}, {2, -2720, -1600}, {3, -1410, -850}};
    // For harbour 3, x is 640 - 2000 - 50 = -1410 and y is 400 - 1200 - 50 = -850. Harbour 1 would
    // give (490, 250) and is held at 0. Harbour 2 would give (-3310, -1950) and is held at 1280 -
    // 4000 = -2720 and 800 - 2400 = -1600.
    for (const Case& c : cases) {
        const auto p = w->getHarborMovePoint(c.harbour);
        EXPECT_EQ(p->x, c.x) << c.harbour;
        EXPECT_EQ(p->y, c.y) << c.harbour;
    }
    zoomedIn();
    EXPECT_EQ(w->harborLayer->x(), -1410);
    EXPECT_EQ(w->bigMap()->x(), -1410) << "the layers move together";
    EXPECT_EQ(w->bigMap()->y(), -850);
    EXPECT_EQ(w->cloudLayer->x(), -1410);
    EXPECT_EQ(w->navigateShipSprite->x(), 2035) << "the ship on the fleet's harbour";
    EXPECT_EQ(w->navigateShipSprite->y(), 1250);
}

// Before its chart puts it on the display list the map has no stage of its own: it measures
// against the game's stage and listens there all the same.
TEST_F(WorldManagerTest, OffTheDisplayListTheMapUsesTheGamesStage) {
    // The instance is taken directly because world() would add it to the scene layer and so give
    // it a stage.
    const auto& w = WorldManager::getInstance();
    ASSERT_FALSE(w->stage());
    const auto p = w->getHarborMovePoint(3);
    EXPECT_EQ(p->x, -1410);
    EXPECT_EQ(p->y, -850);
    w->zoomIn(1);
    advance(1100);
    EXPECT_TRUE(stage()->hasEventListener(u"mouseDown"));
    EXPECT_TRUE(stage()->hasEventListener(u"mouseUp"));
}

TEST_F(WorldManagerTest, DraggingStaysWithinTheBoundsAndAFlickCoasts) {
    const auto& w = zoomedIn();
    // Slow drags far to the right and down: held at 0.
    const auto slowDrag = [this](double fx, double fy, double tx, double ty) {
        // The button is held for 400 ms, beyond the 300 ms limit for a flick, so the release
        // leaves the map where the drag put it.
        input().press(fx, fy);
        advance(400);
        for (int i = 1; i <= 6; ++i) input().move(fx + (tx - fx) * i / 6, fy + (ty - fy) * i / 6);
        input().release(tx, ty);
    };
    // One drag moves the map by up to 1100 and 680: from (-1410, -850) the first leads to (-310,
    // -170), and the second would overshoot and is held at 0.
    slowDrag(100, 100, 1200, 780);
    slowDrag(100, 100, 1200, 780);
    EXPECT_EQ(w->bigMap()->x(), 0);
    EXPECT_EQ(w->bigMap()->y(), 0);
    EXPECT_FALSE(w->isCoasting()) << "a press of 300 ms or more does not coast";
    EXPECT_EQ(w->harborLayer->x(), 0) << "the layers follow the drag";
    // Far to the left and up: held at the far corner.
    for (int i = 0; i < 4; ++i) slowDrag(1200, 780, 0, 0);
    // Each drag asks for 1200 and 780 to the left and up. Three reach the corner at (-2720,
    // -1600), and the fourth has to leave it there.
    EXPECT_EQ(w->bigMap()->x(), -2720);
    EXPECT_EQ(w->bigMap()->y(), -1600);

    // A quick flick of 60 px to the right from the middle: velocity 10, then 9, 8.1, 7.29 ...
    w->mapMove(1400, 800);
    const double start = w->bigMap()->x();
    input().press(600, 400);
    input().drag(600, 400, 660, 400, 3);
    input().release(660, 400);
    EXPECT_TRUE(w->isCoasting());
    EXPECT_DOUBLE_EQ(w->iX(), 10);
    double x = start + 60, v = 10;
    EXPECT_EQ(w->bigMap()->x(), x);
    // A tick first takes the velocity down by a tenth, then adds it and rounds the position down.
    // Counted from the release at a whole number, the map stands at 9, 17, 24, 30 and 35. The
    // rounding happens on every tick, so adding up the velocities and rounding once would not give
    // the same places.
    for (int tick = 0; tick < 5; ++tick) {
        advance(20);
        v *= 0.9;
        x = std::floor(x + v);
        EXPECT_EQ(w->bigMap()->x(), x) << "tick " << tick;
    }
    // Starting from 10, the velocity drops below 1 at the 22nd tick, about 440 ms after the
    // release, so two seconds are ample.
    advance(2000);
    const double rest = w->bigMap()->x();
    advance(200);
    EXPECT_EQ(w->bigMap()->x(), rest) << "it stops once the velocity is below 1";
    input().press(600, 400);
    EXPECT_FALSE(w->isCoasting()) << "a press stops the coasting";
    input().release(600, 400);
}

TEST_F(WorldManagerTest, APressWhileZoomingIsIgnored) {
    const auto& w = zoomedIn();
    w->zoomOut(1);
    input().press(600, 400);
    // The pointer travels 100 px without any delay, which would count as a flick if the zoom did
    // not block the press.
    input().release(700, 400);
    EXPECT_FALSE(w->isCoasting());
    // Lets the zoom run to its end, so that it is not left pending when the fixture is taken down.
    advance(1100);
}

TEST_F(WorldManagerTest, TilesNearTheStageLoadAndFarOnesDoNot) {
    const auto& w = zoomedIn();
    std::size_t requested = 0;
    for (std::int32_t i = 0; i < w->topLayer()->numChildren(); ++i)
        if (rt::as<MapItem>(w->topLayer()->getChildAt(i))->isRequest()) ++requested;
    EXPECT_GT(requested, 0u);
    EXPECT_LT(requested, 240u);
    // Row 7, column 11 starts at (2000, 1200) on the big map. With the map at (-1410, -850) its
    // corner is at (590, 350) on the stage, so the tile covers the centre at (640, 400). The first
    // tile's corner is at (-1410, -850), far outside.
    EXPECT_TRUE(rt::as<MapItem>(w->topLayer()->getChildByName(u"world_r7_c11_s1"))->isRequest())
        << "under the stage's centre";
    EXPECT_FALSE(rt::as<MapItem>(w->topLayer()->getChildByName(u"world_r1_c1_s1"))->isRequest()) << "far away";
}

TEST_F(WorldManagerTest, MarkersFollowTheZoom) {
    const auto& w = world();
    auto m = marker(1);
    // The first pair is the marker's place on the zoomed-out map, the second its place on the big
    // one.
    m->x1 = 30;
    m->y1 = 30;
    m->x2 = 100;
    m->y2 = 100;
    EXPECT_EQ(w->getHarbor(1), m);
    EXPECT_EQ(m->name(), u"harbor1");
    w->showCurrentHarbor(1);
    // Longer than the zoom's second, because the markers' own fades still run after it.
    advance(1700);
    EXPECT_EQ(m->x(), 100);
    EXPECT_EQ(m->newMc()->alpha(), 1) << "zoomed in: the harbour's picture";
    EXPECT_FALSE(m->btnIcon()->visible());
    w->zoomOut(1);
    advance(1700);
    EXPECT_EQ(m->x(), 30);
    EXPECT_FALSE(m->newMc()->visible());
    EXPECT_TRUE(m->btnIcon()->visible()) << "the icon fades in after the zoom-out";
}

TEST_F(WorldManagerTest, ClearDropsTheInputListenersAndTheCoasting) {
    const auto& w = zoomedIn();
    EXPECT_TRUE(stage()->hasEventListener(u"mouseDown"));
    input().press(600, 400);
    input().drag(600, 400, 660, 400, 3);
    input().release(660, 400);
    EXPECT_TRUE(w->isCoasting());
    w->clear();
    EXPECT_FALSE(w->isCoasting());
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*w->bigMap()));
    // The position is noted after clear() and compared 200 ms later, ten coasting ticks, to show
    // that nothing moves the map any more.
    const double x = w->bigMap()->x();
    advance(200);
    EXPECT_EQ(w->bigMap()->x(), x);
    // With a duration of 0 the map is ready at once; dragging is registered again before any time
    // passes.
    w->showCurrentHarbor(0);
    EXPECT_TRUE(rt::kit::DragManager::isRegistered(*w->bigMap())) << "shown again: dragged again";
}

TEST_F(WorldManagerTest, DestroyedWhileRegistered) {
    // Each setup leaves something unfinished: a held pointer, a running tween, coasting ticks or a
    // voyage with its skip offered. The singleton is then dropped, and the input and time that
    // follow must not reach the old map.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"during a drag", [this] {
             zoomedIn();
             input().press(600, 400);
             input().move(650, 420);
         }},
        {"during a zoom", [this] { world()->zoomIn(1); }},
        {"while coasting", [this] {
             zoomedIn();
             input().press(600, 400);
             input().drag(600, 400, 660, 400, 3);
             input().release(660, 400);
         }},
        {"during a voyage", [this] {
             auto line = route();
             zoomedIn()->moveShip(line, line, 20);
             advance(9000);
         }},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        // marker() goes through world(), so from the second case on this is also what makes a new
        // map.
        marker(1);
        setup();
        // The recorded listeners are tied to the map about to be dropped and go before it.
        listeners.clear();
        rt::Singletons::drop<WorldManager>();
        // The move, the release and Escape are what a drag, a flick and a voyage would still be
        // listening for; the three seconds then cover timers left over.
        input().move(700, 450);
        input().release(700, 450);
        input().keyUp(rt::Keyboard::ESCAPE);
        advance(3000);
        // These flags are static and outlive the map. An interrupted zoom or voyage could leave
        // one set, and the next case would start as if it were still busy.
        Common::isZooming() = false;
        Common::isShipMoveing() = false;
    }
}

TEST_F(WorldManagerTest, TheHeadingOfAStep) {
    struct Case {
        double dx, dy;
        int code;
    };
    // The codes run clockwise from straight up, with y growing downwards: (0, -3) is 1, (2, 0) is
    // 3, (0, 3) is 5 and (-2, -3) is 8. Zero stands for a step that goes nowhere.
    const Case cases[] = {{0, 0, 0}, {0, -3, 1}, {2, -3, 2}, {2, 0, 3}, {2, 3, 4},
                          {0, 3, 5}, {-2, 3, 6}, {-2, 0, 7}, {-2, -3, 8}};
    for (const Case& c : cases) EXPECT_EQ(WorldManager::headingOf(c.dx, c.dy), c.code) << c.dx << "," << c.dy;
}

TEST_F(WorldManagerTest, AVoyageSailsWithTheMapFollowingAndArrivesOnce) {
    const auto& w = zoomedIn();
    auto chart = chartAt(3, false);
    const double mapX = w->bigMap()->x(), mapY = w->bigMap()->y();
    w->moveShip(route(), route(), 20);
    // The start event, the flag and the locked chart are in force when moveShip() returns,
    // although the tween itself begins a moment later.
    EXPECT_EQ(events, (Strings{"moveStart"}));
    EXPECT_TRUE(Common::isShipMoveing());
    EXPECT_FALSE(chart->mouseChildren());
    EXPECT_FALSE(stage()->hasEventListener(u"mouseDown")) << "no flicks during a voyage";
    advance(1);
    ASSERT_TRUE(w->moveTweenMax()) << "the tween starts on the next turn";
    advance(90);
    EXPECT_EQ(w->bigMap()->x(), mapX) << "the map stays still for the first four updates";
    EXPECT_EQ(w->bigMap()->y(), mapY);
    // This makes 7091 ms since the start, still short of the eight seconds; the next step brings
    // it to 8191 ms.
    advance(7000);
    EXPECT_FALSE(chart->link->visible()) << "no skip before 8 s";
    EXPECT_NE(w->bigMap()->x(), mapX) << "the map follows the ship";
    EXPECT_GE(w->bigMap()->x(), -2720);
    advance(1100);
    EXPECT_TRUE(chart->link->visible()) << "the skip after 8 s";
    EXPECT_TRUE(stage()->hasEventListener(u"keyUp"));
    // Escape does the work of the skip link. The link and the key listener must disappear
    // together, or a second key press could end the voyage again.
    input().keyUp(rt::Keyboard::ESCAPE);
    EXPECT_FALSE(chart->link->visible());
    EXPECT_FALSE(stage()->hasEventListener(u"keyUp"));
    EXPECT_EQ(w->moveTweenMax(), nullptr) << "the skip ends the voyage's tween at once";
    // The tween is gone at once, but the arrival is checked a little later, giving its remaining
    // steps time to run.
    advance(300);
    EXPECT_EQ(events, (Strings{"moveStart", "moveOver"}));
    EXPECT_FALSE(Common::isShipMoveing());
    EXPECT_TRUE(chart->mouseChildren());
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"}));
    // Both ways of skipping are tried again after the arrival, and the wait outlasts the 20
    // seconds the voyage was to take. Neither may open the harbour a second time.
    input().keyUp(rt::Keyboard::ESCAPE);
    w->skipMove();
    advance(20000);
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"})) << "one arrival, one hand-over";
    EXPECT_EQ(events, (Strings{"moveStart", "moveOver"}));
}

TEST_F(WorldManagerTest, AShortVoyageArrivesWithoutTheSkip) {
    const auto& w = zoomedIn();
    auto chart = chartAt(3, false);
    w->moveShip(route(), route(), 5);
    // Just past the five seconds of the voyage. The second wait then crosses the eight-second
    // mark, where a skip timer still running would show the link.
    advance(5400);
    EXPECT_FALSE(chart->link->visible());
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"}));
    advance(5000);
    EXPECT_FALSE(chart->link->visible()) << "the skip of an arrived voyage is never offered";
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"}));
}

TEST_F(WorldManagerTest, ASecondVoyageEndsTheFirstFirst) {
    const auto& w = zoomedIn();
    chartAt(3, false);
    w->moveShip(route(), route(), 20);
    advance(2000);
    // The first tween is held here, since moveTweenMax() will answer for the second voyage after
    // the next call.
    const auto first = w->moveTweenMax();
    w->moveShip(route(), route(), 4);
    EXPECT_FALSE(first->active());
    advance(4500);
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"})) << "only the second arrives";
    // By now 26.5 seconds have passed since the first voyage began, so its own arrival after 20
    // seconds would have shown up as a second entry.
    advance(20000);
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"}));
}

TEST_F(WorldManagerTest, TheArrivalHandsOverByHarbour) {
    // The ids are set here so that three harbours of the layout stand for the three kinds: 4 for
    // gambling, 2 for the bar girl and 3 for an ordinary one.
    Common::GAMBLE_HARBOR_ID() = 4;
    Common::BARGIRL_HARBOR_ID() = 2;
    struct Case {
        const char* name;
        std::uint32_t harbour;
        bool discover;
        bool discoverInGamble;
        Strings openers;
        bool bargirlTab, gambleTab, discoverInGambleAfter;
    };
    // The discovery flag for the gamble harbour works once: an arrival there in discovery mode
    // uses it up and opens the discovery, and with the flag off the same arrival opens the gamble
    // tab. Outside discovery mode the arrival leaves the flag as it was, as the first row shows.
    const Case cases[] = {
        {"not in discovery mode: the home harbour", 4, false, true, {"showMainHarbor:|true"}, false, false, true},
        {"an ordinary harbour: the discovery", 3, true, false, {"showDiscover:false"}, false, false, false},
        {"the bar-girl harbour: the city's bar-girl tab", 2, true, false, {"showMainCity"}, true, false, false},
        {"the gamble harbour, first: the discovery", 4, true, true, {"showDiscover:false"}, false, false, false},
        {"the gamble harbour again: the city's gamble tab", 4, true, false, {"showMainCity"}, false, true, false},
        {"no current harbour: the city's bar-girl tab", 0, true, false, {"showMainCity"}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->opened.clear();
        // The tab flags are static, so what an earlier row switched on would otherwise count for
        // this one.
        Common::IS_SHOW_BARGIRL_TAB() = false;
        Common::IS_SHOW_GAMBLE_TAB() = false;
        Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = c.discoverInGamble;
        // A row without a harbour leaves the model's harbour null, and chartAt() writes into that
        // object.
        if (!mainVO()->harbor()) mainVO()->harbor(rt::make<game::vo::harbor::HarborSimpleVO>());
        chartAt(c.harbour, c.discover);
        if (c.harbour == 0) mainVO()->harbor(nullptr);
        world()->moveShip(route(), route(), 1);
        advance(3000);
        EXPECT_EQ(openers(), c.openers);
        EXPECT_EQ(Common::IS_SHOW_BARGIRL_TAB(), c.bargirlTab);
        EXPECT_EQ(Common::IS_SHOW_GAMBLE_TAB(), c.gambleTab);
        EXPECT_EQ(Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR(), c.discoverInGambleAfter);
    }
}

TEST_F(WorldManagerTest, TheVoyageReportIsShownUnlessABattle) {
    using game::module::information::report::ReportInfo;
    // A reference to the model's field, not a copy, so the checks below see when the arrival
    // empties it.
    auto& data = game::model::MainModelLocator::getInstance()->navigateReportData;
    const auto& w = zoomedIn();
    chartAt(3, false);
    data = testsupport::json(R"({"category": "BATTLE"})");
    w->moveShip(route(), route(), 1);
    advance(3000);
    // The report is used up by the arrival even when it is not shown, so it cannot turn up after a
    // later voyage.
    EXPECT_TRUE(data.isNullish()) << "cleared";
    EXPECT_TRUE(ReportInfo::opened().empty()) << "a battle report is not shown here";
    data = testsupport::json(R"({"category": "TRADE"})");
    w->moveShip(route(), route(), 1);
    advance(3000);
    EXPECT_TRUE(data.isNullish());
    ASSERT_EQ(ReportInfo::opened().size(), 1u);
    EXPECT_EQ(ReportInfo::opened()[0].first->category, u"TRADE");
}

// The guide pass: the harbours discovered (1, 3, 4, 2 out of order), the fleet at 3.
class WorldGuideTest : public WorldManagerTest {
protected:
    void SetUp() override {
        WorldManagerTest::SetUp();
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
        auto harbors = rt::make<rt::Array>();
        // The order is mixed on purpose: a pass that took the first suitable entry instead of the
        // lowest number would be found out.
        for (std::uint32_t id : {4u, 1u, 3u, 2u}) {
            auto h = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
            h->harbor_id = id;
            harbors->push(rt::Value(h));
            // Kept by number so that a test can change a harbour after the list has gone into the
            // model.
            discovered[id] = h;
        }
        auto list = rt::make<game::vo::discover::DiscoverHarborsVO>();
        list->harbors = harbors;
        mainVO()->discoverHarborsVO(list);
        testsupport::installGuideDocument(R"(<Guide><scene name="2"/></Guide>)");  // the way to the city's market
    }
    void target(const char16_t* scene, const char16_t* tab) {
        auto t = rt::make<game::vo::guide::GuideTragetVO>();
        t->scene = scene;
        t->tab = tab;
        game::module::guide::GuideManager::getInstance()->currentGuideTarget(t);
    }
    void stock(std::uint32_t id, std::uint32_t quantity, std::uint32_t max) {
        auto s = rt::make<game::vo::exchange::SpecialItemVO>();
        // The item number follows the harbour: harbour 3 makes 103, the number used in the market
        // rows below. quantity counts up to max, so 10 of 10 means nothing is left to buy and 0 of
        // 10 that everything is.
        s->id = 100 + id;
        s->quantity = quantity;
        s->max_quantity = max;
        discovered[id]->specialties->push(rt::Value(s));
    }
    // The cargoes are turned into typed rows and indexed in a hash map, while the specialties stay
    // the plain objects read from the JSON.
    void market(const char* cargoes, const char* specialties = "[]") {
        auto m = rt::make<game::vo::exchange::ExchangeInfoVO>();
        m->cargoesHashMap = rt::make<game::utils::HashMap>();
        const auto rows = testsupport::json(cargoes).as<rt::Array>();
        for (const rt::Value& row : rows->items()) {
            auto line = rt::make<game::vo::exchange::CargolItemVO>();
            game::vo::VOUtil::copyRow(*line, row);
            m->cargoesHashMap->add(rt::Value(line));
        }
        m->specialties = testsupport::json(specialties).as<rt::Array>();
        mainVO()->exchangeInfoVO(m);
    }
    void markers() {
        // Ties each marker to its discovery entry, so a later stock() call is seen through the
        // marker as well.
        for (auto& [id, vo] : discovered) marker(static_cast<std::int32_t>(id))->postInfo = vo;
    }
    // The guide's arrows since the last call, once an arrow at a point has had its 100 ms:
    // "showGuide:<source>" and "sail" (the sailing arrow at a point, "040258" direction 4).
    Strings arrows() {
        testsupport::GuideWatch guide(*ui);
        // An arrow at a point appears after a delay; without this wait it would be missing from
        // the list.
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        Strings out;
        for (const auto& call : ui->opened) {
            if (call == "showGuide:guideOperateHandler") {
                const std::string shown = guide.arrow();
                // An arrow other than the sailing one is returned as its own text, so a wrong
                // picture or direction shows in the failure message.
                out.push_back(shown == "040258|4|1" ? "sail" : shown);
            } else if (call.rfind("showGuide", 0) == 0) {
                out.push_back(call);
            }
        }
        guide.take();
        // Emptied so that the next call starts from here; tests call arrows() once before their
        // setup to discard what came earlier.
        ui->opened.clear();
        return out;
    }
    // A new test's state within one test.
    void fresh() {
        TearDown();
        // The singletons are dropped between the two halves, so SetUp() fills new models and the
        // next world() makes a new map.
        rt::Singletons::reset();
        SetUp();
    }
    std::map<std::uint32_t, rt::Ref<game::vo::discover::DiscoverSimpleHarborVO>> discovered;
};

TEST_F(WorldGuideTest, TheTradingAndSailingArrows) {
    using game::common::WindowName;
    struct Case {
        const char* name;
        std::function<void()> setup;
        Strings arrows;
        std::uint32_t guideHarbour;  // where the sailing arrow points (0: nowhere)
    };
    const std::vector<Case> cases{
        {"a hold that sells at a profit: the city's market for every harbour",
         [this] {
             // Three items bought at 10 sell here at 20. The city's market is pointed at once for
             // each of the four markers, and no sailing harbour is chosen.
             target(u"2", WindowName::EXCHANGE_TAB);
             market(R"([{"id": 7, "price": 20, "cost": 10, "amount": 3}])");
         },
         Strings(4, "showGuide:checkExchangeHarbor"), 0},
        {"at the fleet's harbour with stock and an empty hold: buy here, no more arrows",
         [this] {
             // Harbour 3, where the fleet lies, has 2 of 10 taken, so there is something to buy on
             // the spot. Harbour 4 has stock as well, but no sailing arrow may follow.
             target(u"2", WindowName::EXCHANGE_TAB);
             stock(3, 2, 10);
             stock(4, 0, 10);
             market("[]", R"([{"id": 103, "quantity": 2, "max_quantity": 10}])");
         },
         {"showGuide:checkExchangeHarbor1"}, 0},
        {"nothing left to buy here: the lowest harbour with stock",
         [this] {
             // The market here is used up at 10 of 10, and so is harbour 1. Harbour 2 at 5 of 10
             // and harbour 4 at 0 of 10 both have stock, and the lower number wins.
             target(u"2", WindowName::EXCHANGE_TAB);
             stock(4, 0, 10);
             stock(2, 5, 10);
             stock(1, 10, 10);
             market("[]", R"([{"id": 103, "quantity": 10, "max_quantity": 10}])");
         },
         {"sail"}, 2},
        {"a boss harbour never gets the arrow",
         [this] {
             // Harbour 2 would win as in the case before, but the boss is there, so the arrow goes
             // to harbour 4.
             target(u"2", WindowName::EXCHANGE_TAB);
             stock(4, 0, 10);
             stock(2, 5, 10);
             market("[]", "[]");
             auto boss = rt::make<game::vo::boss::BossVO>();
             boss->harbor_id = 2;
             auto battle = rt::make<game::vo::boss::BossBattleVO>();
             battle->bossVO(boss);
             game::model::BossModelLocator::getInstance()->bossBattleVO = battle;
         },
         {"sail"}, 4},
        {"a cargo not made at a harbour: sell it there",
         [this] {
             // The hold's item 7 would sell at 5 after costing 10, so there is no profit at this
             // market. Harbour 1 makes item 7 itself and is passed over, which leaves 2 as the
             // lowest place to sell.
             target(u"2", WindowName::EXCHANGE_TAB);
             stock(1, 0, 10);
             discovered[1]->specialties->get(0).as<game::vo::exchange::SpecialItemVO>()->id = 7;
             market(R"([{"id": 7, "price": 5, "cost": 10, "amount": 3}])", "[]");
         },
         {"sail"}, 2},
        {"the sailing target without a tab: the lowest harbour but the fleet's",
         [this] { target(u"5", u""); }, {"sail"}, 1},
        {"a pending centring records the harbour only",
         [this] {
             target(u"5", u"");
             // A made-up number: any value but 0 stands for a centring still under way. The pass
             // then notes harbour 1 and holds the arrow back.
             world()->timeOutId = 77;
         },
         {}, 1},
        {"no pass during a zoom", [this] {
             target(u"5", u"");
             Common::isZooming() = true;
         }, {}, 0},
        {"no pass during a voyage", [this] {
             target(u"5", u"");
             Common::isShipMoveing() = true;
         }, {}, 0},
        {"no pass with a window open", [this] {
             target(u"5", u"");
             mainVO()->nowWindow(rt::Value(u"shop"));
         }, {}, 0},
        {"no guide target", [] {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markers();
        // Discards whatever adding the map and its markers has put in the list, so the case counts
        // its own arrows.
        arrows();
        c.setup();
        world()->checkGuide(false);
        EXPECT_EQ(arrows(), c.arrows);
        EXPECT_EQ(world()->currentGuildHarborId, c.guideHarbour);
        // The pass must leave this on, or a later one would be shut out.
        EXPECT_TRUE(world()->check) << "true again after the pass";
        // Flags, open windows, the boss and the pending number all outlast a case, so the whole
        // state is built anew.
        fresh();
    }
}

// A centring on the fleet's harbour while no guide harbour is chosen yet: once its time is up
// nothing is pending any more, so a later pass (the guide's sailing step begun) shows its arrow.
TEST_F(WorldGuideTest, ACentringWithoutAGuideHarbourLeavesTheArrowFree) {
    markers();
    world()->showCurrentHarbor(1);
    advance(1100);
    EXPECT_EQ(world()->currentGuildHarborId, 0u);
    EXPECT_EQ(world()->timeOutId, 0u) << "the centring's time is up";
    // Empties the list, so that the arrow found below can come from the second pass alone.
    arrows();
    target(u"5", u"");
    world()->checkGuide(false);
    EXPECT_EQ(arrows(), Strings{"sail"});
    EXPECT_EQ(world()->currentGuildHarborId, 1u);
}

// A second centring while the first is pending replaces it: the sailing arrow waits for the second
// one's end, not the first one's.
TEST_F(WorldGuideTest, ASecondCentringPutsOffTheSailingArrowToItsOwnEnd) {
    markers();
    world()->showCurrentHarbor(1);
    advance(1100);  // zoomed in, no centring pending
    arrows();
    target(u"5", u"");
    world()->showCurrentHarbor(1);
    advance(300);
    world()->showCurrentHarbor(1);
    // 1050 ms after the first centring and 750 ms after the second, each of which takes a second.
    advance(750);  // the first centring's time is up, the second's is not
    world()->checkGuide(false);
    EXPECT_EQ(arrows(), Strings{}) << "the second centring is still pending";
    // If the first centring's end cleared the number, the pass would take the map as settled and
    // show the arrow too early.
    EXPECT_NE(world()->timeOutId, 0u);
    EXPECT_EQ(world()->currentGuildHarborId, 1u) << "the pass recorded the harbour";
    advance(1500);  // the second centring's time, then its move onto the guide harbour
    EXPECT_EQ(arrows(), Strings{"sail"});
    EXPECT_EQ(world()->timeOutId, 0u);
}

}  // namespace

namespace {

// Bad data never stops the map: a voyage without a route (or with points that are no places), a
// layout without its pictures and buildings, a guide pass over harbours without numbers.
TEST_F(WorldManagerTest, BadDataDoesNotStopTheMap) {
    // The empty layouts replace the fixture's before world() is first called, as the map reads
    // them when it is made.
    Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8("<MainHarbor/>");
    Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8("<MainCity/>");
    const auto& w = world();
    EXPECT_FALSE(w->worldMc());
    EXPECT_EQ(w->buildsLayer()->numChildren(), 0);
    w->showCurrentHarbor(1);
    advance(1100);
    EXPECT_TRUE(w->isZoomIn()) << "a fleet's harbour not on the graph: the map stays where it is";
    chartAt(3, false);
    // Without any points the voyage still takes its time and hands over to the harbour, so the
    // player is not left in a locked chart.
    w->moveShip(nullptr, nullptr, 1);
    advance(2000);
    EXPECT_EQ(openers(), (Strings{"showMainHarbor:|true"}));
    // Emptied for the second voyage, whose points include a number, a text, a null and objects
    // without usable coordinates.
    ui->opened.clear();
    CommonNew::debug() = true;
    // (Within a second of the first hand-over: its later steps leave this voyage alone.)
    w->moveShip(testsupport::json(R"([1, "x", null, {"x": "a"}])").as<rt::Array>(),
                testsupport::json(R"([1, {"x": 3}, {"x": 4, "y": 5}])").as<rt::Array>(), 1);
    advance(2000);
    EXPECT_EQ(std::count(events.begin(), events.end(), "moveOver"), 2) << "both voyages arrived";
    EXPECT_FALSE(Common::isShipMoveing());
    mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
    auto t = rt::make<game::vo::guide::GuideTragetVO>();
    // The same kind of target as the guide tests use to send the fleet to the lowest harbour, but
    // here no entry has a usable number.
    t->scene = u"5";
    game::module::guide::GuideManager::getInstance()->currentGuideTarget(t);
    auto list = rt::make<game::vo::discover::DiscoverHarborsVO>();
    // One entry has a text for its number, one is no object and one is null; the pass has to step
    // over them and leave the guide harbour at 0.
    list->harbors = testsupport::json(R"([{"harbor_id": "x"}, 7, null])").as<rt::Array>();
    mainVO()->discoverHarborsVO(list);
    w->checkGuide(false);
    EXPECT_EQ(w->currentGuildHarborId, 0u);
}

}  // namespace

namespace {

// The sea chart holds the map as "worldManager" in its "worldLayer": zoomed in on the fleet's harbour when
// asked (isBig), zoomed out otherwise; its reset ends the map's drag.
TEST_F(WorldManagerTest, TheSeaChartHostsTheMap) {
    using game::module::navigate::Navigate;
    // Set to a region that is not the fleet's, so the 1 found below must have been put there by
    // the chart.
    game::module::navigate::NavigateBtnScene::region_id() = 0;
    // This is the real sea chart, not the Chart class above, and world() is not called: the chart
    // itself has to make the map and place it.
    const auto chart = Navigate::instance();
    chart->initBigMap(true, 1, false);
    ui->sceneLayer->addChild(chart);
    chart->show();
    advance(2000);
    const auto w = WorldManager::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parent().get(), chart->getChildByName(u"worldLayer").get()) << "in the chart's world layer";
    EXPECT_EQ(w->name(), u"worldManager");
    EXPECT_EQ(game::module::navigate::NavigateBtnScene::region_id(), 1u) << "the fleet's sea";
    EXPECT_TRUE(res->queued.empty()) << "the Mediterranean's picture is built in";
    EXPECT_TRUE(w->isZoomIn());
    EXPECT_TRUE(rt::kit::DragManager::isRegistered(*w->bigMap()));
    chart->hide();
    advance(1000);
    // Hiding the chart must end the drag, or the pointer would go on moving a map that is no
    // longer shown.
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*w->bigMap())) << "the chart's reset clears the map";
    // The chart is shown a second time with the first argument false. It must zoom the map out
    // again, although the map was last left zoomed in, and keep using the same instance.
    chart->initBigMap(false, 1, false);
    chart->show();
    advance(2500);
    EXPECT_FALSE(w->isZoomIn()) << "shown without isBig: the zoomed-out map";
    EXPECT_EQ(rt::as<rt::DisplayObjectContainer>(chart->getChildByName(u"worldLayer"))->getChildByName(u"worldManager"), w) << "one map";
}

}  // namespace
