// What a successful sail reply does with the voyage: the route's time, the zoom-in wait, the skip
// rules and the route that cannot be drawn. The reply is handed to the command as the request
// layer hands it (the request itself is in HarborCommandsTest).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/navigate/NavigateSailCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::commands::navigate::NavigateSailCommand;
using game::common::Common;
using game::common::CommonNew;
using game::common::Constants;
using game::events::navigate::NavigateSailEvent;
using game::module::world::WorldManager;
using Strings = std::vector<std::string>;

// Resource source that answers without files: lookups for JSON, XML, ZIP, text and SWF come back
// empty. getImage is the exception and builds a new 128 by 80 bitmap for each call, so code that
// draws a picture gets one with a real size.
class NoRes : public game::common::interfaces::IResource {
    RT_CLASS(NoRes, game::common::interfaces::IResource)
public:
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override {
        return false;
    }
    // The completion callback is dropped and the answer is true at once, so code that waits for
    // the callback would wait for good under this stub.
    bool load(std::function<void()>, bool) override { return true; }
    bool hasRes(const rt::String&) override { return false; }
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override {
        return rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(128, 80));
    }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
};
RT_DEFINE_CLASS(NoRes, "tests.sail.NoRes") {}

// The sea chart as the command reaches it: the app zoom-in it is told of.
class Chart : public game::module::Module, public game::module::navigate::INavigate {
    // Only Module is named as the runtime base here; the second C++ base, INavigate, is declared
    // to the runtime in RT_DEFINE_CLASS below.
    RT_CLASS(Chart, game::module::Module)
public:
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    void setBossDisappear() override {}
    void appZoomInHandler() override { ++appZoomIns; }
    void appZoomOutHandler() override {}
    rt::Ref<rt::DisplayObject> textLink() const override { return nullptr; }
    bool showDiscover() const override { return false; }
    rt::Ref<rt::Point> getAutoExchangePoint() const override { return nullptr; }
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    // Starts at 0 for each freshMap, which makes a new Chart, so the count belongs to one table
    // row and not to the whole test.
    int appZoomIns = 0;
};
RT_DEFINE_CLASS(Chart, "tests.sail.Chart") { c.implements<game::module::navigate::INavigate>(); }

// The command with the state execute leaves, answered as the request layer answers it.
class SailProbe : public NavigateSailCommand {
public:
    // Target and skip flag are copied from the event, and only the departure harbour is passed
    // apart. The event must not be null, because its fields are read before result runs.
    void answer(std::uint32_t from, const rt::Ref<NavigateSailEvent>& event, bool ok, const rt::Ref<rt::DynObject>& data) {
        event_ = event;
        _fromHarborId = from;
        _targetID = event->harborId;
        _isskip = event->isskip;
        // Comes last, so that result finds the event, both harbours and the skip flag already in
        // place.
        result(ok, data);
    }
};

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class SailVoyageTest : public UiFixture {
protected:
    // freshMap closes the set-up, so the world map is created after the stage size, the symbols,
    // both layouts and the home harbour are known.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        // The size is written in two places, the fixture's stage and the CommonNew globals. Both
        // must stay at 1280 by 800, the bounds given to the map symbol below.
        setStageSize(1280, 800);
        CommonNew::gameStageWidth() = 1280;
        CommonNew::gameStageHeight() = 800;
        CommonNew::res() = rt::make<NoRes>();
        // The name must match the view attribute of the worldMap element in the next layout.
        defineSymbols(R"([{"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]}])");
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor><worldMap view="test.WorldMap"/></MainHarbor>)");
        // 3 -> anchor 1 -> 4 is 365 pixels (3.65 s at 100 a second, 5.5 s as sailed); 3 -> 5 passes
        // anchor 9, which the map cannot place; 6 lies on no line.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(R"(<MainCity>
            <worldMapNew>
              <harbor id="3" x="640" y="400" bigX="2000" bigY="1200"/>
              <harbor id="4" x="700" y="420" bigX="2200" bigY="1300"/>
              <harbor id="5" x="800" y="500" bigX="2600" bigY="1500"/>
              <harbor id="6" x="900" y="600" bigX="2900" bigY="1800"/>
            </worldMapNew>
            <anchors><anchor id="1" bigX="2100" bigY="1400"/></anchors>
            <lines><line name="harbor3_anchor1"/><line name="anchor1_harbor4"/>
                   <line name="harbor3_anchor9"/><line name="anchor9_harbor5"/></lines>
            </MainCity>)");
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        // Home is harbour 4, the destination of the voyages in this suite that can be drawn.
        home->harbor_id = 4;
        home->region_id = Common::MEDITERRANEAN_REGION_ID;
        mainVO()->harbor(home);
        game::module::navigate::NavigateBtnScene::region_id() = Common::MEDITERRANEAN_REGION_ID;
        freshMap();
    }
    // A new chart and world map, zoomed out, nothing recorded.
    void freshMap() {
        // The old listeners go before the map they are attached to is dropped; the later
        // getInstance then builds a new one.
        listeners.clear();
        rt::Singletons::drop<WorldManager>();
        chart = rt::make<Chart>();
        ui->navigate = chart;
        ui->sceneLayer->addChild(chart);
        ui->opened.clear();
        events.clear();
        const auto& w = WorldManager::getInstance();
        ui->sceneLayer->addChild(w);
        // Only these four event types are recorded, by name and in order of arrival, so the
        // expected lists in the tests leave out whatever else the map sends.
        for (const char16_t* type : {WorldManager::ZOOM_IN_START, WorldManager::ZOOM_IN_COMPLETE,
                                     WorldManager::MOVE_START, WorldManager::MOVE_OVER})
            listeners.add(*w, type, this, type, [this](rt::Event& e) { events.push_back(e.type().toUtf8()); });
    }
    // The recorded callbacks hold this fixture by pointer, so they are released before the base
    // class takes the stage apart.
    void TearDown() override {
        listeners.clear();
        UiFixture::TearDown();
    }
    // Waits 1.1 s, a little more than the one-second zoom, then forgets the zoom's own events so
    // that a test sees just those of its voyage.
    void zoomIn() {
        WorldManager::getInstance()->showCurrentHarbor(1);
        advance(1100);
        events.clear();
    }
    // A successful reply to a voyage from 3 to the target.
    void sail(std::uint32_t target, bool isskip, std::string* journal = nullptr) {
        auto event = rt::make<NavigateSailEvent>(
            target, false,
            [journal](bool ok, const rt::Ref<rt::DynObject>&) {
                // The journal is held by pointer and may be null. Text is appended, so a callback
                // run twice would read "calledcalled" and fail the comparison.
                if (journal) *journal += ok ? "called" : "failed";
            },
            isskip);
        // The test keeps no reference to the command once answer returns, so a voyage that waits
        // for the zoom has to survive without the test's help.
        rt::make<SailProbe>()->answer(3, event, true, rt::make<rt::DynObject>());
    }
    // Arrival is read from the calls that open the main harbour: rfind with position 0 matches
    // only entries that begin with that name.
    Strings openers() const {
        Strings out;
        for (const auto& call : ui->opened)
            if (call.rfind("showMainHarbor", 0) == 0) out.push_back(call);
        return out;
    }

    rt::Ref<Chart> chart;
    Strings events;
    rt::Connections listeners;
};

TEST_F(SailVoyageTest, TheVoyageTimeOfARoute) {
    struct Case {
        const char* name;
        const char* route;
        double seconds;
    };
    // Distance over speed gives the seconds. Below 6 s they are multiplied by 1.5, from 6 to 12 s
    // they become 12, and above that they stay. In the rounding row 3.3333 becomes 3.33, times 1.5
    // is 4.995, and the expected 5 shows that the product is rounded too. The three-point row adds
    // 500 and 300 pixels: 8 s, so 12.
    const std::vector<Case> cases = {
        {"no point", "[]", 0},
        {"one point", R"([{"x": 10, "y": 10}])", 0},
        {"4 s takes half as long again", R"([{"x": 0, "y": 0}, {"x": 400, "y": 0}])", 6},
        {"3.3333 s rounds to 3.33 first", R"([{"x": 0, "y": 0}, {"x": 333.333, "y": 0}])", 5},
        {"between 6 and 12 s takes 12", R"([{"x": 0, "y": 0}, {"x": 300, "y": 400}, {"x": 300, "y": 700}])", 12},
        {"exactly 6 s", R"([{"x": 0, "y": 0}, {"x": 600, "y": 0}])", 12},
        {"longer is unchanged", R"([{"x": 0, "y": 0}, {"x": 1234, "y": 0}])", 12.34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(NavigateSailCommand::voyageTime(testsupport::json(c.route).as<rt::Array>(), 100), c.seconds);
    }
    // With speed 0 a plain division would give infinity; the expected answer is 0.
    EXPECT_EQ(NavigateSailCommand::voyageTime(testsupport::json(R"([{"x": 0, "y": 0}, {"x": 400, "y": 0}])").as<rt::Array>(), 0),
              0)
        << "a map without speed sails no time";
}

TEST_F(SailVoyageTest, TheHandOverToTheWorldMap) {
    struct Case {
        const char* name;
        bool app, newHarbour, zoomedIn, isskip;
        // 4 can be drawn, 5 leads through an anchor without a position, and 6 has no line to it.
        std::uint32_t target;
        Strings atOnce;      // the map's events at once
        Strings afterZoom;   // after 1.1 s
        bool arrivedAfterZoom;  // handed over by then
        int appZoomIns;
    };
    const Strings none;
    // The drawn route lasts about 5.5 s, so rows that animate it have not arrived after 1.1 s.
    // Skipped rows show nothing at once and moveOver by the second look: the skip is finished on a
    // later tick, not inside the reply.
    const std::vector<Case> cases = {
        {"zoomed in: the ship starts at once", false, false, true, false, 4, {"moveStart"}, {"moveStart"}, false, 0},
        {"zoomed out: zoom in, start on its completion", false, false, false, false, 4, {"zoom_in_start"},
         {"zoom_in_start", "zoom_in_complete", "moveStart"}, false, 1},
        {"zoomed out, skipped: no zoom", false, false, false, true, 4, none, {"moveOver"}, true, 0},
        {"zoomed in, skipped", false, false, true, true, 4, none, {"moveOver"}, true, 0},
        {"a new harbour in the app skips", true, true, true, false, 4, none, {"moveOver"}, true, 0},
        {"a new harbour on the web animates", false, true, true, false, 4, {"moveStart"}, {"moveStart"}, false, 0},
        {"a route the map cannot place is skipped", false, false, false, false, 5, none, {"moveOver"}, true, 0},
        {"no route: an empty voyage of no time", false, false, true, false, 6, {"moveStart"}, {"moveStart", "moveOver"},
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own map and chart, since zoom state, recorded events and the
        // appZoomIns count would carry over.
        freshMap();
        c.app ? app() : web();
        if (c.zoomedIn) zoomIn();
        // Written in every row, because the flag is shared state and would keep the value of the
        // row before.
        Common::IS_GO_TO_NEW_HARBOR() = c.newHarbour;
        std::string journal;
        sail(c.target, c.isskip, &journal);
        EXPECT_EQ(journal, "called") << "the callback does not wait for the voyage";
        EXPECT_EQ(events, c.atOnce);
        // Picks the one row that really waits for a zoom: zoomed out, not skipped, with a route
        // that can be drawn. Harbour 3 is held there until the ship starts, and the check after
        // the wait expects 0 again.
        if (!c.zoomedIn && !c.isskip && c.target == 4) {
            EXPECT_EQ(WorldManager::getInstance()->fromHarborID, 3u) << "the departure while the zoom runs";
        }
        advance(1100);
        EXPECT_EQ(events, c.afterZoom);
        EXPECT_EQ(WorldManager::getInstance()->fromHarborID, 0u);
        EXPECT_EQ(openers().size(), c.arrivedAfterZoom ? 1u : 0u);
        EXPECT_EQ(chart->appZoomIns, c.appZoomIns);
        // Twenty seconds are far more than the 5.5 s voyage, so a second arrival would show up as
        // well.
        advance(20000);
        EXPECT_EQ(openers().size(), 1u) << "every voyage arrives once";
    }
}

TEST_F(SailVoyageTest, TheShipSailsTheRoutesTime) {
    zoomIn();
    sail(4, false);
    // The route is 223.6 plus 141.4 pixels, 3.65 s at 100 a second and about 5.5 s after the
    // stretch. Without the stretch moveOver would already be here at 5.6 s.
    advance(5600);
    EXPECT_EQ(events, Strings{"moveStart"}) << "365 pixels take 5.5 s";
    advance(400);
    EXPECT_EQ(events, (Strings{"moveStart", "moveOver"}));
}

TEST_F(SailVoyageTest, TheAppRuleIsAskedAgainWhenTheZoomInCompletes) {
    app();
    sail(4, false);
    EXPECT_EQ(events, Strings{"zoom_in_start"});
    // The flag changes while the zoom runs: the reply was judged with it unset, so the zoom began,
    // and the second look at its end finds the new value and skips.
    Common::IS_GO_TO_NEW_HARBOR() = true;
    advance(1500);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete", "moveOver"})) << "skipped, not animated";
    events.clear();
    // A second zoom-in shows that the waiting handler was removed after its first call; otherwise
    // another move event would follow.
    WorldManager::getInstance()->zoomIn(1);
    advance(1100);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete"})) << "the wait went with its first call";
}

TEST_F(SailVoyageTest, AFailedReplyStartsNothing) {
    std::string journal;
    auto event = rt::make<NavigateSailEvent>(4, false, [&journal](bool ok, const rt::Ref<rt::DynObject>&) {
        journal += ok ? "called" : "failed";
    });
    // Uses the probe directly, because sail always answers with success.
    rt::make<SailProbe>()->answer(3, event, false, rt::make<rt::DynObject>());
    advance(20000);
    EXPECT_EQ(journal, "failed");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(openers().empty());
}

// The player leaves the chart during the one-second zoom-in (the chart's reset clears the map):
// the voyage waiting for the zoom never starts, and a later zoom-in starts nothing either.
TEST_F(SailVoyageTest, LeavingTheChartDuringTheZoomInStartsNoVoyage) {
    sail(4, false);
    ASSERT_EQ(events, Strings{"zoom_in_start"});
    // Half of the one-second zoom; the 600 ms after clear carry the clock past its end.
    advance(500);
    WorldManager::getInstance()->clear();
    EXPECT_EQ(WorldManager::getInstance()->fromHarborID, 0u) << "no departure waits any more";
    advance(600);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete"})) << "the zoom ends, no ship sets out";
    EXPECT_FALSE(game::common::Common::isShipMoveing());
    events.clear();
    WorldManager::getInstance()->zoomIn(1);
    advance(20000);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete"}));
    EXPECT_TRUE(openers().empty()) << "no voyage arrives";

    // Back on the chart, zoomed out again: the next voyage waits for its own zoom-in and sails.
    WorldManager::getInstance()->zoomOut(1);
    // The zoom-out needs its second too, and its events are cleared so that the last comparison
    // holds the new voyage alone.
    advance(1100);
    events.clear();
    sail(4, false);
    advance(1100);
    EXPECT_EQ(events, (Strings{"zoom_in_start", "zoom_in_complete", "moveStart"}));
}

TEST_F(SailVoyageTest, TheMapGoingDuringTheZoomInLeavesNothingBehind) {
    sail(4, false);
    // The listeners go first, then the map leaves the layer and the singleton is dropped, so
    // neither of these keeps it alive while the clock runs on.
    listeners.clear();
    ui->sceneLayer->removeChild(WorldManager::getInstance());
    rt::Singletons::drop<WorldManager>();
    advance(20000);
    EXPECT_TRUE(openers().empty());
}

}  // namespace
