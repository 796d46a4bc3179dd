/*
 * Drives the sea chart and the shared world map through opening, markers, sailing, clouds, zoom
 * and closing. The fixture lays out a small world, and the tests open the chart, set harbour lists
 * or other records on the main model, send map events and let the clock run. What follows is read
 * from the markers on the map's harbour layer, the chart's buttons and texts, the voyage panel and
 * the requests caught on two channels, which go no further. The map, the current region, the debug
 * flag and the build flag are shared state, so a test that changes them for a while sets them
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/OpenerFakes.h"
#include "game/module/guide/GuideManager.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "rt/kit/DragManager.h"
#include "rt/tween/TweenMax.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/TraceRecorder.h"
#include "game/module/WindowSkins.h"
#include "support/UiFixture.h"

using game::common::Common;
using game::common::CommonNew;
using game::common::Constants;
using game::common::SceneName;
using game::module::navigate::HarborPointMC;
using game::module::navigate::Navigate;
using game::module::navigate::NavigateBtnScene;
using game::module::navigate::ToNavigatePanel;
using game::module::world::WorldManager;
using game::vo::discover::DiscoverHarborsVO;
using game::vo::discover::DiscoverSimpleHarborVO;

namespace {

using Strings = std::vector<std::string>;

// Gives the main record that the chart follows; setting a list on it is how the tests have the
// markers drawn.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// The harbour the voyage panel was last given; null when it was never opened.
rt::Ref<game::vo::discover::DiscoverSimpleHarborVO> offered() {
    // This may be null, and the lookup has to leave it so: several tests check that a choice has
    // not led to a voyage panel.
    const auto panel = game::module::navigate::ToNavigatePanel::existing();
    return panel ? panel->discoverSimpleHarborVO() : nullptr;
}

// Holds the chart, the resource store and the requests caught, and has the helpers that open and
// close the chart and read its markers.
class NavigateTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        testsupport::defineWindowSkins(*config);
        setStageSize(1280, 800);
        // The stage and the shared values each keep a size, and the two are set alike, since the
        // chart's placing and centring work from them.
        CommonNew::gameStageWidth() = 1280;
        CommonNew::gameStageHeight() = 800;
        // The harbour point has the children btn, btnIcon and postName, which the marker tests
        // read or click. The tip's clip has ten frames.
        defineSymbols(R"([
            {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 84, 40]},
                {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "test.ZoomIn", "kind": "MovieClip", "bounds": [0, 0, 40, 40]},
            {"name": "test.ZoomOut", "kind": "MovieClip", "bounds": [0, 0, 40, 40]},
            {"name": "test.BossIcon", "kind": "MovieClip", "bounds": [0, 0, 30, 30]},
            {"name": "test.Cloud", "kind": "MovieClip", "bounds": [0, 0, 400, 200]},
            {"name": "test.TipBg", "kind": "MovieClip", "bounds": [0, 0, 180, 60]},
            {"name": "test.TipMc", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 30, 30]},
            {"name": "navigate.Harbor_{1..9}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])");
        // Both zoom buttons start hidden in the layout, so a visible one in a test was shown by
        // the chart.
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor>
            <worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/>
            <displayObject view="test.ZoomIn" name="zoomInBtn" property='{"x": 1200, "y": 300, "visible": false}'/>
            <displayObject view="test.ZoomOut" name="zoomOutBtn" property='{"x": 1200, "y": 350, "visible": false}'/>
            <displayObject view="test.BossIcon" name="bossIcon1" property='{"x": 20, "y": 5}'/>
            </MainHarbor>)");
        // The tip's x of 20 differs from the -40 it has on the small map, so the tip test can tell
        // the chart's own placing from the layout's.
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate>
            <harborPopulerTip property='{"x": 20, "y": -100}'>
              <displayObject view="test.TipBg" name="hotSpritbg" property='{"x": 0}'/>
              <displayObject view="test.TipMc" name="hotMc" property='{"x": 40}'/>
              <text style="gameTextField" name="harborHotTxt" property='{"x": 60, "width": 116, "height": 24}'/>
              <imgLoader property='{"x": 5, "y": 5}'/>
            </harborPopulerTip>
            <navigateOperationRecordsInfo property='{"x": 830, "y": 60}'/>
            <guild property='{"x": 1075}'/><btnScene property='{"y": 8}'/>
            <skipTxt property='{"x": 1196, "y": 675}'/><updateHarborsText property='{"x": 955, "y": 590}'/>
            <cloud view="test.Cloud"/></Navigate>)");
        // Harbours 1 to 4 and 6 (which has no static row) in the Mediterranean's graph; 5 has no point.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(R"(<MainCity><worldMapNew>
              <harbor id="1" x="300" y="300" bigX="1000" bigY="900"/>
              <harbor id="2" x="500" y="400" bigX="1600" bigY="1300"/>
              <harbor id="3" x="640" y="400" bigX="2000" bigY="1200"/>
              <harbor id="4" x="700" y="420" bigX="2200" bigY="1300"/>
              <harbor id="6" x="760" y="440" bigX="2400" bigY="1400"/>
              </worldMapNew><anchors/><lines/><builds/></MainCity>)");
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200135", "Skip"}, {"200136", "Refresh"}, {"200137", "Refreshed"}, {"200129", "Not found: {0}"},
                 {"1500133", "Hot {0}"}, {"1500140", "Soaring {0}"}, {"2501025", "Boss closed"},
                 {"200102", "Clear"}, {"200100", "Sail"}})
            setText(id, text);
        res = rt::make<testsupport::QueueRecorder>();
        // The rows do not match the graph in two places: harbour 3 has a point but belongs to
        // region 2, and harbour 28 has a row but no point. Tests on the region of a voyage and on
        // the own harbour use these.
        res->json[u"HarborsStaticData"] = testsupport::json(R"([
            {"harbor_id": 1, "title": "Lisbon", "region_id": 1, "scale": "3"},
            {"harbor_id": 2, "title": "Seville", "region_id": 1, "scale": "2"},
            {"harbor_id": 3, "title": "London", "region_id": 2, "scale": "3"},
            {"harbor_id": 4, "title": "Porto", "region_id": 1, "scale": "1"},
            {"harbor_id": 28, "title": "Boss Bay", "region_id": 1}])");
        // Goods 101 and 103 are the known ones; any other id in a test stands for goods that
        // cannot be named.
        res->json[u"CommoditiesStaticData"] = testsupport::json(R"([
            {"id": 101, "name": "wine", "title": "Wine"}, {"id": 103, "name": "oil", "title": "Oil"}])");
        CommonNew::res() = res;
        // The fleet lies in harbour 1, which makes that marker the own one and region 1 the one
        // voyages are compared with.
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 1;
        home->region_id = Common::MEDITERRANEAN_REGION_ID;
        mainVO()->harbor(home);
        // The navigation scene has to be the current one, as both the drag of the small map and
        // the centring depend on it.
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::NAVIGATE));
        mainVO()->role_harbors(testsupport::json(R"([{"harbor_id": 1}, {"harbor_id": 2}, {"harbor_id": 4}])").as<rt::Array>());
        NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
        // Catches three kinds of request on two channels, six listeners in all. The key joins
        // channel and type, so no two of them share a name.
        for (const char16_t* channel : {Constants::MAIN, Constants::MN_NAVIGATE}) {
            auto& d = *game::mvc::control::MvcEventDispatcher::getInstance(channel);
            for (const char16_t* type : {game::events::discover::DiscoverGetHarborsEvent::EVENT_ID,
                                         game::events::navigate::NavigateSailEvent::EVENT_ID,
                                         game::events::navigate::NavigateSailNorthSeaEvent::EVENT_ID})
                channels.add(d, type, this, std::u16string(channel) + type, [this](rt::Event& e) {
                    // Takes a counted reference to the event, which keeps it alive after the
                    // dispatch is over.
                    sent.push_back(rt::as<game::mvc::control::MvcEvent>(e.self<rt::Event>()));
                    // Keeps the listeners behind this one from answering, so no list or voyage
                    // comes back except what a test sets itself.
                    e.stopImmediatePropagation();
                });
        }
    }
    void TearDown() override {
        // The listeners capture the fixture, so they are disconnected before it is taken down.
        channels.clear();
        UiFixture::TearDown();
    }

    // The chart shown as the opener shows it, its effects run.
    const rt::Ref<Navigate>& open(bool isBig = false) {
        // The first call takes the shared chart and later calls reuse it, so opening after close()
        // is a reopening of the same object and shows what closing has left behind.
        if (!chart) {
            chart = Navigate::instance();
            ui->navigate = chart;
        }
        // The size of the map is chosen before the chart is added and shown. The two seconds
        // afterwards let the opening's effects end, so tests start from a chart at rest.
        chart->initBigMap(isBig, 1, false);
        ui->sceneLayer->addChild(chart);
        chart->show();
        advance(2000);
        // This is a reference to the member, not a copy: once a test sets chart to null, the name
        // it gave to this result is null too.
        return chart;
    }
    // Needs an earlier open(), since the chart is null until then. The second that follows lets
    // the closing effects run out.
    void close() {
        chart->hide();
        advance(1000);
    }
    // Takes a bare array of harbours as well as an object with a "harbors" field; the bad lists
    // use both forms.
    static rt::Ref<DiscoverHarborsVO> list(const std::string& json) {
        return DiscoverHarborsVO::getInstanceByObject(testsupport::json(json));
    }
    // The markers on the harbour layer by their names.
    static Strings markers() {
        Strings out;
        const auto& layer = WorldManager::getInstance()->harborLayer;
        for (int i = 0; i < layer->numChildren(); ++i) out.push_back(layer->getChildAt(i)->name().toUtf8());
        return out;
    }
    // Null when the harbour has no marker on the layer, so a test checks it before use where that
    // may happen.
    static rt::Ref<HarborPointMC> marker(int id) {
        return rt::as<HarborPointMC>(WorldManager::getInstance()->harborLayer->getChildByName(u"harbor" + rt::numberToString(id)));
    }
    // The harbours stand in the order 4, 1, 2, so that sorting them shows. Harbour 4 has an equity
    // of 7 but an invest equity of 3, which tells the two apart in the record handed to the voyage
    // panel.
    static constexpr const char* kThree =
        R"([{"harbor_id": 4, "region_id": 1, "title": "Porto", "equity": 7, "investments": "u1", "invest_equity": 3,
             "scale": "S", "specialties": [{"id": 101}]},
            {"harbor_id": 1, "region_id": 1, "title": "Lisbon"},
            {"harbor_id": 2, "region_id": 1, "title": "Seville"}])";
    // Picks the requests of one kind and keeps their order, so an index is the place in time among
    // those of that kind.
    template <class E>
    std::vector<rt::Ref<E>> sentOf() const {
        std::vector<rt::Ref<E>> out;
        for (const auto& e : sent)
            if (auto x = rt::as<E>(e)) out.push_back(x);
        return out;
    }

    rt::Ref<testsupport::QueueRecorder> res;
    rt::Ref<Navigate> chart;
    // Grows through the whole test, with the request each opening sends. A test that counts either
    // allows for that one or clears the list first.
    std::vector<rt::Ref<game::mvc::control::MvcEvent>> sent;
    rt::Connections channels;
};

// ---- the screen ----

TEST_F(NavigateTest, OpeningAsksForTheHarboursAndSetsTheZoomAndDrag) {
    const auto& c = open(false);
    const auto& map = WorldManager::getInstance();
    // Opening sends one request. No list has been kept yet, so there is nothing to pass over and
    // the cache flag stays off.
    const auto asked = sentOf<game::events::discover::DiscoverGetHarborsEvent>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0]->isFromDiscover);
    EXPECT_FALSE(asked[0]->ignoreCache) << "no kept list";
    EXPECT_FALSE(map->isZoomIn());
    EXPECT_FALSE(c->isBigMap);
    EXPECT_TRUE(rt::kit::DragManager::isRegistered(*map)) << "the small map drags in the navigation scene";
    EXPECT_TRUE(c->zoomInBtn()->visible());
    EXPECT_FALSE(c->zoomOutBtn()->visible());
    // The map is one shared object; while the chart is open it sits in the chart's world layer.
    EXPECT_EQ(map->parent().get(), c->getChildByName(u"worldLayer").get());
    close();
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*map)) << "closing stops the drag";

    // The same chart is opened again in the other size, so each button and the drag must change
    // and not merely have the right starting state.
    open(true);
    EXPECT_TRUE(map->isZoomIn());
    EXPECT_FALSE(rt::kit::DragManager::isRegistered(*map)) << "opened zoomed in: no drag of the small map";
    EXPECT_TRUE(c->zoomOutBtn()->visible());
    EXPECT_FALSE(c->zoomInBtn()->visible());
}

// In the web build the second argument is taken as the show time as it stands, 3 here. In the
// application build, opening on the small map turns the same 3 into 0.01, too short to be seen.
// The third argument is what showDiscover() returns.
TEST_F(NavigateTest, TheApplicationsOpeningZoomOutIsImmediate) {
    auto c = Navigate::instance();
    c->initBigMap(false, 3, true);
    EXPECT_EQ(c->showTime(), 3);
    EXPECT_TRUE(c->showDiscover());
    app();
    c->initBigMap(false, 3, false);
    EXPECT_DOUBLE_EQ(c->showTime(), 0.01);
}

// The centring is seen by a side effect: it hides the guide, so the number of hide calls rises. A
// harbour with an id of 0 counts as none, like a missing record.
TEST_F(NavigateTest, CentringNeedsAHarbourAndTheScene) {
    struct Case {
        const char* name;
        std::uint32_t harbour;  // 99: none
        std::uint32_t scene;
        bool moves;
    };
    const Case cases[] = {
        {"the fleet's harbour in the navigation scene", 2, SceneName::NAVIGATE, true},
        {"no current harbour", 99, SceneName::NAVIGATE, false},
        {"harbour id 0", 0, SceneName::NAVIGATE, false},
        {"outside the navigation scene", 2, SceneName::MAIN_CITY, false},
    };
    const auto& c = open(false);
    // Checks left over from the opening could hide the guide too and would be counted in the first
    // case.
    advance(300);  // the guide's checks of the opening
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The counter runs on through the cases, so each one compares with its own starting value.
        const int hides = ui->hideGuideCalls;
        if (k.harbour == 99) {
            mainVO()->harbor(nullptr);
        } else {
            auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
            h->harbor_id = k.harbour;
            h->region_id = 1;
            mainVO()->harbor(h);
        }
        mainVO()->nowScene(static_cast<std::int32_t>(k.scene));
        CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(CommonNew::GAME_STAGE_RESIZE));
        // Long enough for the centring that the resize event sets off, and short enough to stay
        // ahead of the guide's later check.
        advance(50);
        EXPECT_EQ(ui->hideGuideCalls > hides, k.moves) << "the centring hides the guide and jumps the map";
        advance(300);  // the guide's re-check after a centring
    }
    (void)c;
}

// The start of a move hides the zoom buttons, the refresh link and the region switch. Its end
// brings back the switch alone, because the zoom buttons go with the refresh link, which is still
// hidden; the end of the next zoom shows both.
TEST_F(NavigateTest, AfterAVoyageTheZoomButtonsWaitForTheNextZoom) {
    const auto& c = open(true);
    const auto& map = WorldManager::getInstance();
    map->dispatchEvent(rt::make<rt::Event>(WorldManager::MOVE_START));
    EXPECT_FALSE(c->zoomOutBtn()->visible());
    EXPECT_FALSE(c->updateHarborsText->visible());
    EXPECT_FALSE(c->btnScene()->visible());
    map->dispatchEvent(rt::make<rt::Event>(WorldManager::MOVE_OVER));
    EXPECT_TRUE(c->btnScene()->visible());
    EXPECT_FALSE(c->zoomInBtn()->visible());
    EXPECT_FALSE(c->zoomOutBtn()->visible()) << "the refresh link is still hidden";
    map->zoomOut(0.5);
    advance(2000);
    EXPECT_TRUE(c->zoomInBtn()->visible()) << "the zoom's completion shows them again";
    EXPECT_TRUE(c->updateHarborsText->visible());
}

TEST_F(NavigateTest, TheAnchorOverlayOnlyInDebug) {
    const auto& map = WorldManager::getInstance();
    // Counted before the first opening, so anything that opening adds would show in the next
    // check.
    const int before = map->bigMap()->numChildren();
    open(false);
    EXPECT_EQ(map->bigMap()->numChildren(), before);
    close();
    // The flag is raised between a close and an opening, so it is the second opening that lays the
    // overlay. The graph has harbours 1, 2, 3, 4 and 6, hence five more children, among them
    // harbour 3, which has no marker in these lists.
    CommonNew::debug() = true;
    open(false);
    EXPECT_EQ(map->bigMap()->numChildren(), before + 5) << "one per harbour of the graph";
    EXPECT_TRUE(map->bigMap()->getChildByName(u"harbor3"));
    // The flag is shared, so it is lowered again for the tests that follow.
    CommonNew::debug() = false;
}

// ---- markers ----

TEST_F(NavigateTest, MarkersInHarbourOrderTheOwnGlowingAndTheBossIcon) {
    const auto& c = open(false);
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->harbor_id = 4;
    // The boss is set before the list, so that harbour 4 is already the boss's when its marker is
    // made.
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
    mainVO()->discoverHarborsVO(list(kThree));
    EXPECT_EQ(markers(), (Strings{"harbor1", "harbor2", "harbor4"}));
    const auto own = marker(1);
    ASSERT_TRUE(own);
    // The own marker has three endless effects running; the test for the others looks at the one
    // that moves them up and down.
    EXPECT_TRUE(own->yoyoTweenMaxGl && own->yoyoTweenMaxCl && own->yoyoTweenMaxUD);
    EXPECT_EQ(WorldManager::getInstance()->currentHarbor, own);
    EXPECT_FALSE(marker(2)->yoyoTweenMaxUD) << "other markers do not bob";
    const auto b = marker(4);
    EXPECT_TRUE(b->isBossMc());
    EXPECT_FALSE(b->btnIcon()->visible());
    // On the big map the boss marker is shifted by 35 both ways, 2200 to 2235 and 1300 to 1335. An
    // ordinary marker stays on its point, as harbour 2 does at 1600.
    EXPECT_EQ(b->x2, 2200 + 35);
    EXPECT_EQ(b->y2, 1300 + 35);
    EXPECT_EQ(marker(2)->x2, 1600);
    EXPECT_EQ(c->bossHarborPoint, b);
    EXPECT_TRUE(b->visible());
    c->setBossDisappear();
    EXPECT_FALSE(b->visible());
    // Takes the boss out of the shared model, where later tests would otherwise find it.
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(nullptr);
}

// A harbour listed again keeps the marker of its first row; one the graph has no point for gets
// no marker (none piled in the map's corner), and is logged once however often it comes.
TEST_F(NavigateTest, ADuplicateKeepsTheFirstMarkerAndAHarbourWithoutAPointHasNone) {
    // Started before the opening, so that no line logged on the way is missed.
    testsupport::TraceRecorder trace;
    open(false);
    for (int update = 0; update < 2; ++update) {
        SCOPED_TRACE(update);
        // Harbour 5 is listed twice and the list is set twice, so the missing point is met four
        // times; the single line counted at the end shows that it is remembered across updates.
        mainVO()->discoverHarborsVO(list(R"([{"harbor_id": 2, "invest_equity": 1}, {"harbor_id": 2, "invest_equity": 2},
                                               {"harbor_id": 5, "title": "Far"}, {"harbor_id": 5, "title": "Far"}])"));
        EXPECT_EQ(markers(), (Strings{"harbor2"}));
        ASSERT_TRUE(marker(2)->postInfo);
        EXPECT_EQ(marker(2)->postInfo->invest_equity, 1u) << "the second entry does not set it again";
    }
    std::size_t logged = 0;
    for (const auto& line : trace.tagged("Navigate")) logged += line.text.find("no map point for the harbour 5") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

// A marker names its harbour with whatever title its row gives (the harbour lacking a static row
// that would name it), and the rest of the list is drawn.
TEST_F(NavigateTest, AMarkerTakesAnyTitleAsText) {
    open(false);
    // A text of 1 << 20, or 1048576, characters.
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string title;  // JSON
        std::string shown;
    };
    // The title is written into the JSON as it stands, so null, 7.5 and true arrive as those types
    // and not as strings. Null gives an empty name, but the field stays visible.
    const std::vector<Case> cases = {
        {"null", "null", ""},
        {"a number", "7.5", "7.5"},
        {"a Boolean", "true", "true"},
        {"a huge text", "\"" + huge + "\"", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Harbour 6 has no static row and so shows the title of its list entry. Harbour 2 has no
        // title in the list and takes "Seville" from the static table, which also shows that the
        // entry after a strange title is still drawn.
        mainVO()->discoverHarborsVO(list(R"([{"harbor_id": 6, "title": )" + c.title + R"(}, {"harbor_id": 2}])"));
        EXPECT_EQ(markers(), (Strings{"harbor2", "harbor6"}));
        ASSERT_TRUE(marker(6));
        // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both texts, a
        // megabyte each in the last case.
        EXPECT_TRUE(marker(6)->postName()->text().toUtf8() == c.shown);
        EXPECT_TRUE(marker(6)->postName()->visible());
        EXPECT_EQ(marker(2)->postName()->text().toUtf8(), "Seville");
    }
}

TEST_F(NavigateTest, BadListsLeaveTheLayerEmpty) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"not an array", R"({"harbors": 5})"},
        {"entries without harbor_id", R"([{"title": "x"}, {"region_id": 1}])"},
        {"empty", R"([])"},
    };
    open(false);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Three good markers are drawn first, so an empty layer means the bad list cleared them.
        mainVO()->discoverHarborsVO(list(kThree));
        ASSERT_EQ(markers().size(), 3u);
        EXPECT_NO_THROW(mainVO()->discoverHarborsVO(list(k.json)));
        EXPECT_TRUE(markers().empty());
    }
}

TEST_F(NavigateTest, TheHotGoodsTipAndItsSources) {
    const auto& c = open(false);
    // Names the markers that carry the tip, found by their child called "hotImg". An empty result
    // means that no marker on the layer has it.
    auto tipOn = [] {
        Strings out;
        for (const auto& m : markers())
            if (auto hp = rt::as<HarborPointMC>(WorldManager::getInstance()->harborLayer->getChildByName(rt::String::fromUtf8(m))))
                if (hp->getChildByName(u"hotImg")) out.push_back(m);
        return out;
    };
    using game::vo::exchange::ExchangeInfoVO;
    using game::vo::exchange::MarketMainVO;
    auto hots = [](const char* list) { return ExchangeInfoVO::getInstanceByObject(testsupport::json(list))->hots; };
    auto exchange = rt::make<ExchangeInfoVO>();
    // Goods 103 are the static table's "Oil", and harbour 2 is in the list, so the tip has both a
    // text and a marker to sit on.
    exchange->hots = hots(R"({"hots": [{"id": 103, "harbor_id": 2}]})");
    mainVO()->exchangeInfoVO(exchange);
    mainVO()->discoverHarborsVO(list(kThree));
    EXPECT_EQ(tipOn(), Strings{"harbor2"});
    EXPECT_EQ(c->harborHotTxt->text(), u"Hot Oil");
    // The layout says 20; -40 is set by the chart for the small map, which also shows the clip and
    // hides the background.
    EXPECT_EQ(c->harborHot->x(), -40) << "the small map's form";
    EXPECT_TRUE(c->hotMc->visible());
    EXPECT_FALSE(c->hotSpritbg->visible());

    // Two soaring prices: the later one keeps the tip.
    mainVO()->exchangeInfoVO(nullptr);
    // With the exchange record gone, the market's soaring prices are used. Goods 101 at harbour 4
    // come first and 103 at harbour 1 second, so the tip ends on harbour 1 with the text for Oil.
    mainVO()->exchangeMarkets(
        MarketMainVO::getInstanceByObject(testsupport::json(R"({"soareds": [{"id": 101, "harbor_id": 4}, {"id": 103, "harbor_id": 1}]})")));
    mainVO()->discoverHarborsVO(list(kThree));
    EXPECT_EQ(tipOn(), Strings{"harbor1"});
    EXPECT_EQ(c->harborHotTxt->text(), u"Soaring Oil");

    // An unknown goods id leaves the tip as it was.
    exchange->hots = hots(R"({"hots": [{"id": 999, "harbor_id": 2}]})");
    mainVO()->exchangeMarkets(nullptr);
    mainVO()->exchangeInfoVO(exchange);
    mainVO()->discoverHarborsVO(list(kThree));
    // The markers are made anew with each list, so the old tip went with its marker. The text is a
    // field of the chart and keeps its last words, as the next check shows.
    EXPECT_TRUE(tipOn().empty()) << "the new list's markers carry no tip";
    EXPECT_EQ(c->harborHotTxt->text(), u"Soaring Oil");

    // Outside the Mediterranean the exchange and market sources leave the tip alone.
    exchange->hots = hots(R"({"hots": [{"id": 101, "harbor_id": 4}]})");
    // Goods 101 and harbour 4 are both known, so it is the region alone that keeps the tip away
    // here.
    NavigateBtnScene::region_id() = 2;
    mainVO()->discoverHarborsVO(list(kThree));
    EXPECT_TRUE(tipOn().empty());
    // The region is shared state, and the activity below is meant to be tried in the
    // Mediterranean.
    NavigateBtnScene::region_id() = 1;

    // A world activity without a goods id changes nothing.
    auto game = rt::make<game::vo::main::WorldGameVO>();
    game->category = u"GAME_CATEGORY_POPULAR";
    game->harbor_id = 2;
    EXPECT_NO_THROW(mainVO()->currentWorldGameSimpleVO(game));
    EXPECT_EQ(c->harborHotTxt->text(), u"Soaring Oil");
}

TEST_F(NavigateTest, TheRefreshLinkAndTheKeptListsRegion) {
    const auto& c = open(false);
    input().clickOn(u"sceneLayer.navigate.updateHarborsText");
    auto asked = sentOf<game::events::discover::DiscoverGetHarborsEvent>();
    // The first request is the opening's and the second the click's. The click wants fresh data,
    // so it passes over the kept list.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1]->isFromDiscover && asked[1]->is_include_scope && asked[1]->ignoreCache);
    c->setUpdateHarbor();
    // After the update the link reads "Refreshed" in another colour and takes no clicks. Closing
    // sets it back. "Refresh" is also found inside "Refreshed", so the colour is what really tells
    // the two states apart.
    EXPECT_NE(c->updateHarborsText->htmlText().indexOf(u"ff1e00"), -1);
    EXPECT_NE(c->updateHarborsText->htmlText().indexOf(u"Refreshed"), -1);
    EXPECT_FALSE(c->updateHarborsText->mouseEnabled());
    close();
    EXPECT_NE(c->updateHarborsText->htmlText().indexOf(u"00fe00"), -1);
    EXPECT_NE(c->updateHarborsText->htmlText().indexOf(u"Refresh"), -1);

    // A kept list whose first harbour is of another region is not to be used; the kept list is
    // read as a server writes it (its first row the one of the lowest index).
    struct Kept {
        const char* harbors;
        bool ignored;
    };
    // The first harbour decides for the whole list. In an object the lowest key is the first,
    // wherever it is written: keys "1" then "0" begin with "0", and keys "4" and "2" begin with
    // "2". An empty list has no first harbour and is not passed over.
    const Kept kept[] = {
        {R"([{"harbor_id": 3, "region_id": 2}])", true},
        {R"([{"harbor_id": 1, "region_id": 1}, {"harbor_id": 3, "region_id": 2}])", false},
        {R"({"0": {"harbor_id": 3, "region_id": 2}, "1": {"harbor_id": 1, "region_id": 1}})", true},
        {R"({"1": {"harbor_id": 1, "region_id": 1}, "0": {"harbor_id": 3, "region_id": 2}})", true},
        {R"({"1": {"harbor_id": 3, "region_id": 2}, "0": {"harbor_id": 1, "region_id": 1}})", false},
        {R"({"4": {"harbor_id": 1, "region_id": 1}, "2": {"harbor_id": 3, "region_id": 2}})", true},
        {"{}", false},
        {"[]", false},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.harbors);
        // The kept list is put in place before the opening, because the flag is worked out when
        // the chart asks for its harbours.
        game::commands::discover::DiscoverGetHarborsCommand::cacheData() =
            testsupport::json(std::string(R"({"harbors": )") + k.harbors + "}").as<rt::DynObject>();
        // Drops the requests of the previous round, so that the one expected is this opening's.
        sent.clear();
        open(false);
        asked = sentOf<game::events::discover::DiscoverGetHarborsEvent>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]->ignoreCache, k.ignored);
        close();
    }
}

// In the web build the pointer gives the tip its harbour at once and shows it a little later,
// which the 400 milliseconds allow for. In the application build the same event must not even make
// the tip.
TEST_F(NavigateTest, NoHoverInTheApplicationBuild) {
    using game::module::navigate::HarborToolTip;
    open(false);
    mainVO()->discoverHarborsVO(list(kThree));
    const auto hp = marker(2);
    hp->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    ASSERT_TRUE(HarborToolTip::getInstance()->harborVO());
    EXPECT_EQ(HarborToolTip::getInstance()->harborVO()->harbor_id, 2u);
    advance(400);
    EXPECT_TRUE(HarborToolTip::getInstance()->isShow());
    hp->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    advance(400);
    EXPECT_FALSE(HarborToolTip::getInstance()->isShow());
    // The tip made by the web part is thrown away, so that exists() can tell whether the next
    // event makes a new one.
    rt::Singletons::drop<HarborToolTip>();
    game::common::AppConfig::isApp() = true;
    hp->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(HarborToolTip::exists());
    // The build flag is shared and goes back to the web value.
    game::common::AppConfig::isApp() = false;
}

// ---- sailing ----

TEST_F(NavigateTest, AMarkersClickHandsTheHarbourToTheVoyagePanel) {
    open(false);
    mainVO()->discoverHarborsVO(list(kThree));
    // A click by path on harbour 4, going through the pointer as a player's would, not a call of
    // the handler.
    input().clickOn(u"sceneLayer.navigate.worldLayer.worldManager.harborLayer.harbor4");
    const auto record = offered();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->harbor_id, 4u);
    EXPECT_EQ(record->type, u"1");
    EXPECT_EQ(record->title, u"Porto") << "a fresh record of the static table";
    // The equity is worked out anew, an invest equity of 3 with no challenge equity beside it, and
    // so does not keep the 7 of the list. The scale is the list's "S" and not the static table's
    // "1".
    EXPECT_EQ(record->equity, 3u) << "the chosen record's (its invest_equity and challenge_equity)";
    EXPECT_EQ(record->investments, u"u1");
    EXPECT_EQ(record->invest_equity, 3u);
    EXPECT_EQ(record->scale, u"S");
    ASSERT_TRUE(record->specialties);
    EXPECT_EQ(record->specialties->length(), 1u);
}

// Choosing the harbour the fleet lies in means entering it, not sailing. Harbour 1 opens the city;
// 28 and 31 open the home harbour, 31 without a row in the static table or a point in the graph.
TEST_F(NavigateTest, TheOwnHarbourOpensTheCityOrTheHomeHarbour) {
    struct Case {
        std::uint32_t own;
        const char* opener;
    };
    for (const Case k : {Case{1, "showMainCity"}, Case{28, "showMainHarbor"}, Case{31, "showMainHarbor"}}) {
        SCOPED_TRACE(k.own);
        open(false);
        // Changes the id in the record the chart already uses, after the opening, so the own
        // harbour is read at the moment of the choice.
        mainVO()->harbor()->harbor_id = k.own;
        ui->opened.clear();
        auto vo = rt::make<DiscoverSimpleHarborVO>();
        vo->harbor_id = k.own;
        chart->onSailHandler(vo);
        ASSERT_FALSE(ui->opened.empty());
        // Compares the beginning alone, so whatever the entry holds after the opener's name does
        // not matter.
        EXPECT_EQ(ui->opened.back().substr(0, std::string(k.opener).size()), k.opener);
        EXPECT_FALSE(offered());
        close();
    }
}

// First the boss's harbour is chosen by hand with the feature locked, which gives a message and no
// voyage panel. Then, with the feature on, the boss's harbour is named in advance and chosen by
// the next list that arrives.
TEST_F(NavigateTest, TheBossGateAndTheAutomaticBossChoice) {
    testsupport::FeedbackLog feedback;
    const auto& c = open(false);
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->harbor_id = 4;
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
    auto vo = rt::make<DiscoverSimpleHarborVO>();
    vo->harbor_id = 4;
    c->onSailHandler(vo);
    EXPECT_FALSE(offered()) << "the boss feature is locked";
    advance(600);
    EXPECT_EQ(feedback.lines, Strings{"feedback:Boss closed|"});

    // The entry 50 in the list of shown features is what opens the gate here.
    game::model::FeatureModelLocator::getInstance()->shows = testsupport::json("[50]").as<rt::Array>();
    // A type set by hand, to see which one the offer carries: the record gets "2", and the chart's
    // own type is "3" afterwards.
    c->type = u"2";
    c->initBossSailHarbor(4);
    mainVO()->discoverHarborsVO(list(kThree));
    ASSERT_TRUE(offered());
    EXPECT_EQ(offered()->type, u"2") << "the type before the choice";
    EXPECT_EQ(c->type, u"3");

    // Harbour 3 is not in the list that follows, so there is nothing to choose. The message still
    // has its name, "London", from the static table, and the panel keeps harbour 4.
    c->initBossSailHarbor(3);
    mainVO()->discoverHarborsVO(list(kThree));
    advance(600);
    EXPECT_EQ(feedback.lines.back(), "feedback:Not found: London|");
    EXPECT_EQ(offered()->harbor_id, 4u) << "not offered again";
    // Removes the boss from the shared model again.
    game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(nullptr);
}

// With a time-out of one second, the first choice would end at 1000 and the second, made at 600,
// ends at 1600. At 1200 the flag still stands, which it would not if the first time-out had run.
// At 1700 the second has run and the flag is down.
TEST_F(NavigateTest, TwoChoicesWithinASecondLeaveOneTimeOut) {
    const auto& c = open(false);
    Common::IS_GO_TO_NEW_HARBOR() = true;
    auto vo = rt::make<DiscoverSimpleHarborVO>();
    vo->harbor_id = 2;
    c->onSailHandler(vo);
    advance(600);
    c->onSailHandler(vo);
    advance(600);
    EXPECT_TRUE(Common::IS_GO_TO_NEW_HARBOR()) << "the first time-out was cleared";
    EXPECT_TRUE(c->timeOutPending());
    advance(500);
    EXPECT_FALSE(Common::IS_GO_TO_NEW_HARBOR());
    EXPECT_FALSE(c->timeOutPending());
}

// The region of the chosen harbour is compared with that of the fleet's: the same region sends the
// ordinary voyage, another one the voyage to the North Sea. The argument goes into auto_cd in
// both.
TEST_F(NavigateTest, RequestFunChoosesTheVoyageByRegion) {
    const auto& c = open(false);
    c->requestFun(true);
    EXPECT_TRUE(sentOf<game::events::navigate::NavigateSailEvent>().empty()) << "no harbour chosen";
    auto same = rt::make<DiscoverSimpleHarborVO>();
    same->harbor_id = 2;
    same->region_id = 1;
    c->onSailHandler(same);
    // The voyage goes to the harbour last given to onSailHandler, so a choice has to come before
    // this call.
    c->requestFun(true);
    auto sails = sentOf<game::events::navigate::NavigateSailEvent>();
    ASSERT_EQ(sails.size(), 1u);
    EXPECT_EQ(sails[0]->harborId, 2u);
    EXPECT_TRUE(sails[0]->auto_cd);
    EXPECT_FALSE(sails[0]->isskip);
    auto other = rt::make<DiscoverSimpleHarborVO>();
    other->harbor_id = 3;
    other->region_id = 2;
    c->onSailHandler(other);
    c->requestFun(false);
    auto north = sentOf<game::events::navigate::NavigateSailNorthSeaEvent>();
    ASSERT_EQ(north.size(), 1u);
    EXPECT_EQ(north[0]->harborId, 3u);
    EXPECT_FALSE(north[0]->auto_cd);
    mainVO()->harbor(nullptr);
    c->requestFun(true);
    // The three are the opening's list, the ordinary voyage and the one to the other region; the
    // last call, made with the fleet's harbour gone, adds none.
    EXPECT_EQ(sent.size(), 1u + 1u + 1u) << "without a current harbour nothing is sent (the opening's list included)";
}

TEST_F(NavigateTest, CancellingTheCoolDownAlertClearsTheChoice) {
    const auto& c = open(false);
    c->type = u"1";
    // The second argument is the detail of the close event, the button pressed; "Cancel" empties
    // the type and turns off the discovery state.
    game::events::core::CloseEvent cancel(u"close", rt::Value(u"Cancel"));
    c->alertMustClickHandler(cancel);
    EXPECT_EQ(c->type, u"");
    EXPECT_FALSE(c->showDiscover());
}

// ---- clouds and zoom ----

TEST_F(NavigateTest, TheCloudField) {
    const auto& c = open(true);
    // The number of clouds is not fixed, so several rounds are run and each is checked against the
    // range from 9 to 18.
    for (int round = 0; round < 5; ++round) {
        WorldManager::getInstance()->dispatchEvent(rt::make<rt::Event>(WorldManager::ZOOM_MOVE_START));
        const int n = c->cloudSp->numChildren();
        EXPECT_GE(n, 9);
        EXPECT_LE(n, 18);
        EXPECT_EQ(c->cloudSp->x(), 0) << "each drift starts from (0, 0)";
        bool byHarbour = false;
        // Harbour 1, where the fleet lies, has a big x of 1000, so its cloud belongs at 1550.
        for (int i = 0; i < n; ++i)
            if (c->cloudSp->getChildAt(i)->x() == 1000 + 550) byHarbour = true;
        EXPECT_TRUE(byHarbour) << "the harbour's cell holds a cloud 550 to its right";
        advance(2000);
    }
    advance(60000);
    EXPECT_LT(c->cloudSp->x(), 0) << "the field drifts to the upper left";
}

TEST_F(NavigateTest, DebugRepeatedCloudsAreReported) {
    testsupport::FeedbackLog feedback;
    CommonNew::debug() = true;
    open(true);
    WorldManager::getInstance()->dispatchEvent(rt::make<rt::Event>(WorldManager::ZOOM_MOVE_START));
    // The second start comes with the field of the first still laid, and in debug that is
    // announced on the screen.
    WorldManager::getInstance()->dispatchEvent(rt::make<rt::Event>(WorldManager::ZOOM_MOVE_START));
    advance(600);
    EXPECT_EQ(feedback.lines.back(), "feedback:3@@重复加云|");
    CommonNew::debug() = false;
}

TEST_F(NavigateTest, TheZoomButtonsByRegionAndClicks) {
    const auto& c = open(true);
    const auto& map = WorldManager::getInstance();
    NavigateBtnScene::region_id() = 2;
    c->initZoomBtn(2);
    // Time for the zoom-out to finish, since its completion could show the buttons again.
    advance(2000);
    EXPECT_FALSE(map->isZoomIn()) << "another region zooms out at once";
    EXPECT_FALSE(c->zoomInBtn()->visible());
    EXPECT_FALSE(c->zoomOutBtn()->visible());
    EXPECT_FALSE(c->zoomInBtn()->visible()) << "the zoom's completion keeps them hidden outside the Mediterranean";
    NavigateBtnScene::region_id() = 1;
    // Back in region 1 the buttons are set afresh by this call; the map is zoomed out, so it is
    // the zoom-in button that appears.
    c->initZoomHandler();
    EXPECT_TRUE(c->zoomInBtn()->visible());

    // One click listener however often the clicks are switched on; none during a zoom.
    EXPECT_TRUE(c->zoomInBtn()->hasEventListener(rt::MouseEvent::CLICK))
        << "the immediate zoom-out's late start leaves the clicks on";
    // The click goes through the pointer. Its handler is taken off at once, so a second click
    // cannot start another zoom over the first.
    input().clickOn(u"sceneLayer.navigate.zoomInBtn");
    EXPECT_FALSE(c->zoomInBtn()->hasEventListener(rt::MouseEvent::CLICK)) << "switched off while zooming";
    const bool zooming = Common::isZooming();
    EXPECT_TRUE(zooming);
    advance(3000);
    EXPECT_TRUE(map->isZoomIn());
    EXPECT_TRUE(c->isBigMap);
    EXPECT_GE(c->cloudSp->numChildren(), 9) << "the zoom-in's clouds";
    // Both are put in the wrong state on purpose, so that the completion of the zoom-out has to
    // correct them.
    c->zoomOutBtn()->setVisible(true);
    c->updateHarborsText->setVisible(false);
    map->zoomOut(0.5);
    advance(3000);
    EXPECT_TRUE(c->updateHarborsText->visible()) << "the completion shows the refresh link";
    EXPECT_TRUE(c->zoomInBtn()->visible());
    EXPECT_EQ(c->cloudSp->numChildren(), 0);
}

// ---- lifetime ----

TEST_F(NavigateTest, ClosedMidZoomAndMidDriftLeavesNothingRunning) {
    // Closing comes at the worst moment: the clouds are drifting and a zoom is a fifth of the way
    // through.
    const auto& c = open(true);
    mainVO()->discoverHarborsVO(list(kThree));
    WorldManager::getInstance()->dispatchEvent(rt::make<rt::Event>(WorldManager::ZOOM_MOVE_START));
    // Proves that a drift is running, without which its absence after closing would say nothing.
    ASSERT_TRUE(c->cloudMx);
    WorldManager::getInstance()->zoomOut(1);
    advance(200);
    close();
    EXPECT_FALSE(c->cloudMx);
    EXPECT_EQ(c->cloudSp->numChildren(), 0);
    // Far longer than the zoom and the opening effects, so that anything left running would have
    // shown itself.
    advance(200000);
    EXPECT_EQ(c->cloudSp->numChildren(), 0) << "no drift lays a field after closing";
    mainVO()->discoverHarborsVO(list("[]"));
    EXPECT_TRUE(markers().empty());
    // The shared instance, the fixture and the interface each hold the chart, and they let go of
    // it in turn. The name c refers to the member and is null from the next line on, so it is not
    // used again. The last five seconds run without a chart, and nothing scheduled earlier may
    // reach for it.
    rt::Singletons::drop<Navigate>();
    chart = nullptr;
    ui->navigate = nullptr;
    advance(5000);
}

}  // namespace
