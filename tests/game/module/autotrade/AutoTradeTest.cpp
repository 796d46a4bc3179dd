// The route map on the manual clock: its route geometry (direction codes, line length, turn and
// place, the reveal mask's start, the change buttons' anchors, the spark's speed), the route
// redraw (static first, a new id revealed, change buttons by VIP and gold order, the full gold
// set hiding the token button, the per-day tip), the player's touches through the input driver
// (harbour picking, taking, the gold-route question, the app build's hover), the guide hint on
// its timer, and leaving the scene mid-reveal and mid-timer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/autotrade/AutotradeTakeEvent.h"
#include "game/events/autotrade/ChangeSetGoldRouteEvent.h"
#include "game/events/autotrade/GetAutoTradeDataEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/autotrade/AutoTradeWindow.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Connections.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "../../common/OpenerFakes.h"
#include "game/module/WindowSkins.h"
#include "support/UiFixture.h"

using game::common::Constants;
using game::common::SceneName;
using game::module::autotrade::AutoTrade;
using game::vo::autotrade::RouteVO;

namespace {

using Strings = std::vector<std::string>;

// Fetched anew on each call instead of being kept, so a test reads and changes the same model that
// the map listens to.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }
const rt::Ref<game::vo::autotrade::AutoTradeVO>& trade() { return game::model::AutoTradeModelLocator::getInstance()->autoTrade; }

// Builds the dotted name path that the input driver takes, walking up from the object and putting
// each parent's name in front. The stage itself is left out, and for an object that is not on the
// stage the walk ends at its topmost parent. The path is made of names, so two siblings with the
// same name could not be told apart by it.
rt::String pathOf(const rt::DisplayObject& d) {
    std::string path;
    for (const rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

// The graph: harbour 1 at (300, 300), 2 right of and below it, 3 right of and above it, 4 below
// it at the same x, 6 left of 2 at the same y; harbour 5 has no point. Map points are moved by (8, 12).
class AutoTradeTest : public UiFixture {
protected:
    // Everything the map reads while it is built must stand before the first open(): symbols, the
    // layout XML, texts, static rows, the home harbour and the scene. No map is made here, so a
    // test can still change the role, the cool-down or the build beforehand.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        testsupport::defineWindowSkins(*config);
        setStageSize(1280, 800);
        // The game's own idea of the stage size is kept apart from the real stage, so both get the
        // same numbers. They also equal the bounds of test.WorldMap below.
        game::common::CommonNew::gameStageWidth() = 1280;
        game::common::CommonNew::gameStageHeight() = 800;
        // The line image is 1 pixel wide and 4 high on purpose. Its scaleX then equals the route's
        // length in pixels, and the 4 comes back in the expected bounds of a turned line, so
        // changing these bounds breaks the geometry tests.
        defineSymbols(R"([
            {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 24, 24]},
                {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "test.Marker", "kind": "MovieClip", "bounds": [0, 0, 200, 40]},
            {"name": "ui.view.LineImg", "kind": "MovieClip", "bounds": [0, -2, 1, 4]},
            {"name": "mainUI.view.autoLineView", "kind": "MovieClip", "bounds": [-6, -6, 12, 12]},
            {"name": "ui.icon.$Icon", "kind": "MovieClip", "bounds": [-12, -12, 24, 24]},
            {"name": "ui.btn.UpBtn", "kind": "MovieClip", "bounds": [0, 0, 24, 30]},
            {"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        // Both pick markers start hidden, so a marker seen in a test was shown by the pick state
        // and not by the layout.
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor>
            <worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/>
            <selectBeginPort view="test.Marker" property='{"visible": false}'/>
            <selectDestinaPort view="test.Marker" property='{"visible": false}'/></MainHarbor>)");
        Constants::UIC_AUTOTRADE() = rt::XML::parseUtf8(R"(<AutoTrade>
            <routeNumTxt property='{"x": 0}'/><goldenrouteNumTxt property='{"x": 0}'/>
            <clearToken style="button1" property='{"width": 24, "height": 24}'/></AutoTrade>)");
        // Harbours 4 and 6 share one place, which gives the tests a route of length zero, and the
        // missing 5 gives them a harbour that cannot be drawn.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(R"(<MainCity><worldMapNew>
              <harbor id="1" x="300" y="300"/><harbor id="2" x="500" y="400"/><harbor id="3" x="500" y="200"/>
              <harbor id="4" x="300" y="400"/><harbor id="6" x="300" y="400"/>
              </worldMapNew><anchors/><lines/><builds/></MainCity>)");
        // The placeholders matter to the expected texts: "{0}/{1}" filled with three routes and a
        // limit of two reads "3/2", and "Tokens {0}" with three tokens reads "Tokens 3".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200502", "Profit "}, {"200503", "Time "}, {"200523", "Daily "}, {"200526", "{0}/{1}"},
                 {"200527", "Tokens {0}"}, {"200504", "On a route"}, {"200536", "Gold"}, {"200537", "Make gold?"},
                 {"200532", "Gold route"}, {"010302", "Cancel"}})
            setText(id, text);
        res = rt::make<testsupport::QueueRecorder>();
        // The limit of two routes is what the tests see after the slash in "3/2", and it is also
        // the number of gold routes that counts as a full set.
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([{"level": 0, "max_traderoute": 2}])");
        // Harbour 1 alone has a static row. The title tests use harbour 2, whose name can
        // therefore come from nothing but the list it is given in.
        res->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 1, "title": "Lisbon"}])");
        game::common::CommonNew::res() = res;
        // The fleet lies at harbour 1, which is why the guide hint must pass that harbour over.
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 1;
        mainVO()->harbor(home);
        // The fixture keeps the same role object that the model holds, so a test sets role->vip
        // directly. It has to do so before the redraw that is to use the level, since a plain
        // field change redraws nothing by itself.
        role = rt::make<game::vo::main::RoleVO>();
        mainVO()->role(role);
        mainVO()->nowScene(static_cast<std::int32_t>(SceneName::AUTO_TRADE));
        // The map's requests are heard and stopped before its controller is made.
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_AUTOTRADE);
        for (const char16_t* type : {game::events::autotrade::GetAutoTradeDataEvent::EVENT_ID,
                                     game::events::autotrade::AutotradeTakeEvent::EVENT_ID,
                                     game::events::autotrade::ChangeSetGoldRouteEvent::EVENT_ID})
            channels.add(channel, type, this, type, [this](rt::Event& e) {
                // The event is kept under its common base type, in the order of sending. sentOf()
                // later picks out the wanted kind.
                sent.push_back(rt::as<game::mvc::control::MvcEvent>(e.self<rt::Event>()));
                // Ends the event here, so a listener added later on this channel does not get it
                // and no request goes further than the recorder.
                e.stopImmediatePropagation();
            });
    }
    void TearDown() override {
        // The listeners go first because their lambdas hold the fixture, and in one test a local
        // vector that is gone by now. Nothing the base teardown sends may reach them.
        channels.clear();
        UiFixture::TearDown();
    }

    // Makes the map on the first call and shows the same one on later calls, then lets two seconds
    // pass so that opening effects are over before a test measures anything. It returns a
    // reference to the member, not a copy: a caller's m follows map and becomes null when map is
    // reset.
    const rt::Ref<AutoTrade>& open() {
        if (!map) map = AutoTrade::instance();
        ui->sceneLayer->addChild(map);
        map->show();
        advance(2000);
        return map;
    }
    // Hides the map but keeps the reference, so open() can show the same object again. The second
    // that passes lets the closing run out.
    void close() {
        map->hide();
        advance(1000);
    }
    // Goes through the model as the game's data would, and the map redraws its points within the
    // call. Tests therefore check the layer straight after it without moving the clock. The map
    // must be open or at least made for this to show.
    static void harbours(const char* list) {
        mainVO()->harborsVO(game::vo::harbor::HarborsVO::getInstanceByObject(testsupport::json(list)));
    }
    // Replaces the whole route list and sets off the redraw at once. A route missing from the new
    // list is dropped, and whether an id was in an earlier redraw decides if its line is revealed
    // or simply drawn.
    static void routes(const char* list) { trade()->routes(trade()->getRoutesHashMap(testsupport::json(list))); }
    // Lists the children from the bottom to the top, so comparing with it checks the drawing order
    // as well as what is there.
    static Strings names(const rt::Ref<rt::Sprite>& layer) {
        Strings out;
        for (int i = 0; i < layer->numChildren(); ++i) out.push_back(layer->getChildAt(i)->name().toUtf8());
        return out;
    }
    // The cast gives null for an event of another type, which is skipped. The order of sending is
    // kept, and the result is empty if none was sent.
    template <class E>
    std::vector<rt::Ref<E>> sentOf() const {
        std::vector<rt::Ref<E>> out;
        for (const auto& e : sent)
            if (auto x = rt::as<E>(e)) out.push_back(x);
        return out;
    }
    // Gives null when the layer has no such child, so tests use it both to find an object and to
    // show that it is gone.
    rt::Ref<rt::DisplayObject> child(const rt::Ref<rt::Sprite>& layer, const std::string& name) const {
        return layer->getChildByName(rt::String::fromUtf8(name));
    }

    // Harbour 3 carries a route_id, so picking it can be refused, while 2 carries none and stays
    // free to pick. Harbour 5 is listed but has no map point, so a full drawing shows four points.
    static constexpr const char* kFive = R"([{"harbor_id": 1, "title": "Lisbon"}, {"harbor_id": 2, "title": "Seville"},
        {"harbor_id": 3, "title": "London", "route_id": 9}, {"harbor_id": 4, "title": "Porto"},
        {"harbor_id": 5, "title": "Nowhere"}])";

    rt::Ref<testsupport::QueueRecorder> res;
    rt::Ref<game::vo::main::RoleVO> role;
    // Null until open() is first called, and one of the holders that must let go before the map
    // can be destroyed.
    rt::Ref<AutoTrade> map;
    // Grows through the whole test and is not cleared between steps, so the expected counts are
    // totals since SetUp.
    std::vector<rt::Ref<game::mvc::control::MvcEvent>> sent;
    rt::Connections channels;
};

// ---- geometry ----

TEST_F(AutoTradeTest, RoutesPointTheirWayAndLinesSpanTheirHarbours) {
    const auto& m = open();
    struct Case {
        std::uint32_t from, to;
        const char* state;
        double length, angle;  // degrees
    };
    // The code names where the target lies from the start: right or left, then top or bottom. On
    // equal x it is L and on equal y it is T, so 1 to 4, straight down, is LB, and 4 to 6, the
    // same place, is LT. The angle points from the target back to the start: for 1 to 2 it is
    // atan2(-100, -200), about -153.43 degrees.
    const Case cases[] = {
        {1, 2, "RB", std::hypot(200, 100), -153.434948822922},
        {1, 3, "RT", std::hypot(200, 100), 153.434948822922},
        {1, 4, "LB", 100, -90},
        {4, 1, "LT", 100, 90},
        {4, 6, "LT", 0, 0},
        {2, 6, "LT", 200, 0},
        {6, 2, "RT", 200, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(m->getHarborState(c.from, c.to).toUtf8(), c.state);
        auto route = RouteVO::getInstanceByObject(testsupport::json(
            ("{\"id\":1,\"harbor_start_id\":" + std::to_string(c.from) + ",\"harbor_target_id\":" + std::to_string(c.to) + "}").c_str()));
        const auto line = m->getRouteLine(*route);
        ASSERT_TRUE(line);
        const auto t = m->getHarborPointById(c.to);
        // The line is anchored at the target and turned towards the start, which is why the angles
        // in the table look reversed. Moving the anchor to the start would need every angle turned
        // by half a circle.
        EXPECT_DOUBLE_EQ(line->x(), t->x) << "the line lies at its target";
        EXPECT_DOUBLE_EQ(line->y(), t->y);
        // The picture is 1 pixel wide, so the scale is the distance itself, about 223.6 for 1 to
        // 2. It has to be set while the line is still unturned, since a width set after the turn
        // would stretch the turned box instead.
        EXPECT_NEAR(line->scaleX(), c.length, 1e-6) << "its width, set before the turn";
        // A line of length zero has no direction, so its angle is not checked.
        if (c.length > 0) { EXPECT_NEAR(line->rotation(), c.angle, 1e-6); }
    }
    // No start, no target or no point: no line and no code.
    for (const char* row : {R"({"id":1,"harbor_start_id":0,"harbor_target_id":2})",
                            R"({"id":1,"harbor_start_id":1,"harbor_target_id":0})",
                            R"({"id":1,"harbor_start_id":1,"harbor_target_id":5})"})
        EXPECT_FALSE(m->getRouteLine(*RouteVO::getInstanceByObject(testsupport::json(row)))) << row;
    // Harbour 5 is not in the graph, and the code is then an empty string instead of a guess at a
    // direction.
    EXPECT_EQ(m->getHarborState(1, 5).toUtf8(), "");
}

// Each case redraws with an id not seen before, so the line appears from behind a mask that begins
// at the start harbour. The table then checks the mask's turn and place, the change button's
// harbour and the moment the spark appears.
TEST_F(AutoTradeTest, ANewRouteRevealsFromItsStartAndChangeButtonsSitAtTheRightEnd) {
    // At this level normal routes get a change button without any gold route, so the button's
    // place can be checked for every case.
    role->vip = 6;
    const auto& m = open();
    harbours(kFive);
    routes("[]");  // the first redraw: nothing yet, so every later id reveals
    struct Case {
        std::uint32_t from, to;
        const char* state;
        double rotation;
        std::uint32_t anchor;  // the change button's harbour
    };
    // The mask is turned by 180 for the L codes, since those routes run leftwards and a half turn
    // makes a box grow left and up instead of right and down. The button belongs to whichever
    // harbour lies further right: the target for R codes, the start for L codes.
    const Case cases[] = {{1, 2, "RB", 0, 2}, {1, 3, "RT", 0, 3}, {1, 4, "LB", 180, 1}, {2, 6, "LT", 180, 2}};
    std::uint32_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A repeated id would count as already drawn and skip the reveal, so every case takes a
        // fresh one.
        ++id;
        const std::string row = "[{\"id\":" + std::to_string(id) + ",\"harbor_start_id\":" + std::to_string(c.from) +
                                ",\"harbor_target_id\":" + std::to_string(c.to) + "}]";
        routes(row.c_str());
        const std::string layerName = "line_" + std::to_string(c.from) + "_" + std::to_string(c.to);
        auto lineLayer = rt::as<rt::Sprite>(child(m->_routeLayer, layerName));
        ASSERT_TRUE(lineLayer) << "drawn in its own layer";
        auto line = rt::as<rt::MovieClip>(lineLayer->getChildByName(u"route_" + rt::numberToString(id)));
        auto mask = lineLayer->getChildByName(u"mask");
        ASSERT_TRUE(line && mask);
        EXPECT_EQ(line->mask(), mask);
        EXPECT_DOUBLE_EQ(mask->rotation(), c.rotation);
        // The mask's place by the direction code, from the line's turned bounds (4 pixels high).
        const auto s = m->getHarborPointById(c.from), t = m->getHarborPointById(c.to);
        // These are the outer bounds of a turned bar 4 pixels thick. For 1 to 2 the width is 200 +
        // 4 * 0.447, about 201.8, and the height 100 + 4 * 0.894, about 103.6. For 1 to 4 the
        // width is just the thickness, 4.
        const double turn = std::atan2(s->y - t->y, s->x - t->x), length = std::hypot(t->x - s->x, t->y - s->y);
        const double width = length * std::abs(std::cos(turn)) + 4 * std::abs(std::sin(turn));
        const double height = length * std::abs(std::sin(turn)) + 4 * std::abs(std::cos(turn));
        const bool right = c.state[0] == 'R';
        // From 1 to 2 the target's x is 508, so the mask starts at about 306.2, a little left of
        // harbour 1 at 308. For L codes it starts on the other side, at the target plus the width.
        EXPECT_NEAR(mask->x(), right ? t->x - width : t->x + width, 1e-6);
        // For LT and RB the edge is found from the line's height, below or above the target. The
        // LB and RT cases lie a fixed 10 pixels beyond the target instead, so the height plays no
        // part in them.
        const double y = std::string(c.state) == "LT" ? t->y + height
                         : std::string(c.state) == "LB" ? t->y + 10
                         : std::string(c.state) == "RT" ? t->y - 10
                                                        : t->y - height;
        EXPECT_NEAR(mask->y(), y, 1e-6);
        EXPECT_NEAR(mask->x(), s->x, 5) << "the mask starts at the start harbour's end";
        const auto p = m->getHarborPointById(c.anchor);
        auto button = child(m->_changeIconLayer, "change_" + std::to_string(id));
        ASSERT_TRUE(button);
        // The offsets place the button up and to the left of the harbour point, in the coordinates
        // that the points use.
        EXPECT_DOUBLE_EQ(button->x(), p->x - 20);
        EXPECT_DOUBLE_EQ(button->y(), p->y - 90);
        EXPECT_TRUE(names(m->_iconLayer).empty()) << "the reveal makes no take icon";

        // The spark starts when the reveal ends: 1 s plus the line's width / 100 s later.
        const double revealMs = 1000 + width / 100 * 1000;
        advance(revealMs - 50);
        EXPECT_FALSE(child(m->_routeLayer, "spark_" + std::to_string(id)));
        advance(100);
        EXPECT_TRUE(child(m->_routeLayer, "spark_" + std::to_string(id)));
    }
}

// This is the first redraw after opening, so the line is not revealed and the spark is there at
// once, at the start harbour. That makes the moment of the redraw the zero of the spark's clock.
TEST_F(AutoTradeTest, ASparkRunsTwentyFivePixelsASecondToAndFro) {
    const auto& m = open();
    harbours(kFive);
    routes(R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2}])");
    auto spark = child(m->_routeLayer, "spark_1");
    ASSERT_TRUE(spark);
    const auto s = m->getHarborPointById(1), t = m->getHarborPointById(2);
    EXPECT_DOUBLE_EQ(spark->x(), s->x);
    // The route is about 223.6 pixels long, so one way takes about 8944 ms. The steps below go to
    // the middle, to the target and back, and the tolerance of one pixel leaves room for the
    // clock's frame steps.
    const double ms = std::hypot(200, 100) / 25 * 1000;
    advance(ms / 2);
    EXPECT_NEAR(spark->x(), (s->x + t->x) / 2, 1);
    advance(ms / 2);
    EXPECT_NEAR(spark->x(), t->x, 1);
    EXPECT_NEAR(spark->y(), t->y, 1);
    advance(ms);
    EXPECT_NEAR(spark->x(), s->x, 1) << "and back";
}

// ---- the route redraw ----

TEST_F(AutoTradeTest, TheFirstRedrawIsStaticWithSparksAndTakeIconsOnlyOnTakeableRoutes) {
    const auto& m = open();
    harbours(kFive);
    EXPECT_EQ(names(m->_sailLayer), (Strings{"harbor_1", "harbor_2", "harbor_3", "harbor_4"})) << "5 has no point";
    // Id 0 stands for an empty place and is neither drawn nor counted. Route 3 leads to harbour 5,
    // so it is not drawn either but still counts, which gives three routes against a limit of two.
    routes(R"([{"id":0,"harbor_start_id":1,"harbor_target_id":2},
               {"id":1,"harbor_start_id":1,"harbor_target_id":2,"is_allow_take":true,"text":"a[br]b"},
               {"id":2,"harbor_start_id":3,"harbor_target_id":4},
               {"id":3,"harbor_start_id":1,"harbor_target_id":5}])");
    EXPECT_EQ(names(m->_routeLayer), (Strings{"route_1", "spark_1", "route_2", "spark_2"}))
        << "the placeholder skipped, the route without a point not drawn";
    EXPECT_EQ(names(m->_iconLayer), (Strings{"take_1"}));
    const auto icon = child(m->_iconLayer, "take_1");
    // The take icon sits halfway between the two harbours, at x 408 for the points at 308 and 508.
    EXPECT_DOUBLE_EQ(icon->x(), (m->getHarborPointById(1)->x + m->getHarborPointById(2)->x) / 2);
    EXPECT_EQ(m->_routeNumTxt->text().toUtf8(), "3/2") << "counted: every route but the placeholder";
    EXPECT_TRUE(names(m->_changeIconLayer).empty()) << "VIP 0 and no gold route";
    // The map remembers which route an icon stands for, so a click handler can get from the
    // display object back to the route.
    EXPECT_EQ(m->obj(icon.get())->id, 1u);
}

// Many routes on one way (the same start and target): only those on top are built, the last
// route's line and spark and the last take icon, so the map shows what it showed with all of
// them drawn; every route still counts, and another way keeps its own.
TEST_F(AutoTradeTest, OfTheRoutesOfOneWayOnlyThoseOnTopAreBuilt) {
    const auto& m = open();
    harbours(kFive);
    role->vip = 6;
    // This route runs the other way between the same two harbours. Direction counts, so it is a
    // way of its own and is not covered by the 300 that follow.
    std::string list = R"([{"id":900,"harbor_start_id":2,"harbor_target_id":1}])";
    for (int i = 1; i <= 300; ++i)
        list.insert(list.size() - 1, R"(,{"id":)" + std::to_string(i) + R"(,"harbor_start_id":1,"harbor_target_id":2)" +
                                         (i == 120 ? R"(,"is_allow_take":true)" : "") + "}");
    routes(list.c_str());
    // Of routes 1 to 300, only 300 is on top as a plain line. Route 120 stays as well because it
    // alone carries a take icon, and it is drawn below 300 in list order.
    EXPECT_EQ(names(m->_routeLayer), (Strings{"route_900", "spark_900", "route_120", "spark_120", "route_300", "spark_300"}));
    EXPECT_EQ(names(m->_iconLayer), (Strings{"take_120"}));
    EXPECT_EQ(names(m->_changeIconLayer), (Strings{"change_900", "change_300"})) << "the take route cannot change";
    EXPECT_EQ(m->_routeNumTxt->text().toUtf8(), "301/2");
}

// Level 6 is enough by itself. Below it a normal route gets its button only if a gold route came
// earlier in the same list, so the first two cases hold the same routes and differ only in order.
// Gold and takeable routes get no button at either level.
TEST_F(AutoTradeTest, ChangeButtonsFollowTheVipLevelAndTheGoldRoutesMetBefore) {
    const auto& m = open();
    harbours(kFive);
    struct Case {
        const char* name;
        std::uint32_t vip;
        const char* list;
        Strings buttons;
    };
    const std::vector<Case> cases = {
        {"VIP 5, normal then gold", 5,
         R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2},{"id":2,"harbor_start_id":1,"harbor_target_id":3,"is_gold_route":true}])",
         {}},
        {"VIP 5, gold then normal", 5,
         R"([{"id":2,"harbor_start_id":1,"harbor_target_id":3,"is_gold_route":true},{"id":1,"harbor_start_id":1,"harbor_target_id":2}])",
         {"change_1"}},
        {"VIP 6, takeable and normal", 6,
         R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2},{"id":3,"harbor_start_id":1,"harbor_target_id":4,"is_allow_take":true}])",
         {"change_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the redraw, because the buttons are decided while the routes are drawn.
        role->vip = c.vip;
        routes(c.list);
        EXPECT_EQ(names(m->_changeIconLayer), c.buttons);
    }
}

// One gold route of the two allowed leaves the set open, and the second one fills it.
TEST_F(AutoTradeTest, AFullSetOfGoldRoutesHidesTheTokenButton) {
    const auto& m = open();
    harbours(kFive);
    for (const auto& [list, full] : std::vector<std::pair<const char*, bool>>{
             {R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2,"is_gold_route":true}])", false},
             {R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2,"is_gold_route":true},
                  {"id":2,"harbor_start_id":1,"harbor_target_id":3,"is_gold_route":true}])", true}}) {
        // Shown by hand before each redraw, so a hidden button can only be the work of the redraw
        // under test.
        m->clearToken->setVisible(true);
        routes(list);
        EXPECT_EQ(m->_isgoldenLineFull, full);
        EXPECT_EQ(m->clearToken->visible(), !full);
    }
}

// The daily profit is the profit times 86400 over the run time, cut to a whole number. 100 in 3600
// seconds gives 2400, and 7 in 86401 seconds gives 6.9999, shown as 6. A run time of zero must
// give 0 and not a division by zero.
TEST_F(AutoTradeTest, TheTipShowsTheProfitPerDayAndZeroForNoRunTime) {
    for (const auto& [row, daily] : std::vector<std::pair<const char*, std::string>>{
             {R"({"id":1,"profit":100,"runtime":3600})", "Daily 2400"},
             {R"({"id":1,"profit":100,"runtime":0})", "Daily 0"},
             {R"({"id":1,"profit":7,"runtime":86401})", "Daily 6"}}) {
        const std::string tip = AutoTrade::routeTip(*RouteVO::getInstanceByObject(testsupport::json(row))).toUtf8();
        // The daily line is the last one in the tip. The 2 skips the line break and one more
        // character that stands before the text.
        EXPECT_EQ(tip.substr(tip.rfind('\n') + 2), daily) << row;
    }
}

TEST_F(AutoTradeTest, ARedrawKeepsWhatIsDrawnTheSameAndStopsWhatGoes) {
    const auto& m = open();
    harbours(kFive);
    const char* two = R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2,"profit":100,"runtime":3600},
                          {"id":2,"harbor_start_id":1,"harbor_target_id":3,"is_allow_take":true}])";
    routes(two);
    // These references keep the objects alive after the map has dropped them, so the test can
    // compare identities and see whether a dropped spark still moves.
    const auto line = child(m->_routeLayer, "route_1");
    const auto spark = child(m->_routeLayer, "spark_2");
    advance(1000);
    routes(two);
    EXPECT_EQ(names(m->_routeLayer), (Strings{"route_1", "spark_1", "route_2", "spark_2"}));
    EXPECT_EQ(child(m->_routeLayer, "route_1"), line) << "drawn the same way: kept";
    EXPECT_EQ(child(m->_routeLayer, "spark_2"), spark);
    EXPECT_EQ(names(m->_iconLayer), (Strings{"take_2"}));
    EXPECT_EQ(m->obj(child(m->_iconLayer, "take_2").get())->id, 2u) << "the new list's route";

    // Another profit draws the line anew (its tip changes); a route that goes stops its spark.
    routes(R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2,"profit":200,"runtime":3600}])");
    EXPECT_NE(child(m->_routeLayer, "route_1"), line);
    EXPECT_EQ(names(m->_iconLayer), Strings{});
    // The spark is off the map now but still held here. If its tween had been left running, x
    // would change during the next two seconds.
    const double x = spark->x();
    advance(2000);
    EXPECT_DOUBLE_EQ(spark->x(), x) << "the dropped spark's tween was stopped";
}

// ---- interaction ----

TEST_F(AutoTradeTest, PickingAHarbourOnARouteIsRefusedWhileTheWindowPicks) {
    testsupport::FeedbackLog feedback;
    const auto& m = open();
    harbours(kFive);
    // Exactly one request goes out on showing, and later redraws ask for nothing more.
    ASSERT_EQ(sentOf<game::events::autotrade::GetAutoTradeDataEvent>().size(), 1u) << "showing asks for the routes";
    const auto& locator = game::model::AutoTradeModelLocator::getInstance();
    struct Case {
        std::uint32_t state;
        std::uint32_t harbour;
        bool opens;
    };
    // Harbour 3 has a route and harbour 2 has none. In pick states 1 and 2 a harbour on a route is
    // refused with a message, while in state 0 the same harbour opens the window. The last row
    // shows that state 2 itself does not refuse a free harbour.
    const Case cases[] = {{1, 3, false}, {2, 3, false}, {0, 3, true}, {2, 2, true}};
    std::size_t lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", harbour " + std::to_string(c.harbour));
        // The route window closes between the picks (closing it forgets the picked harbour).
        ui->closeAllWindow();
        advance(600);
        // Cleared by hand, so a value found after the click was set by this click and not by the
        // case before.
        locator->selectHaboar = nullptr;
        trade()->browswState(c.state);
        // Emptied after the windows are closed and before the click, so that it records this pick
        // alone.
        ui->opened.clear();
        input().clickOn(pathOf(*child(m->_sailLayer, "harbor_" + std::to_string(c.harbour))));
        advance(600);
        EXPECT_EQ(!ui->opened.empty(), c.opens);
        EXPECT_EQ(locator->selectHaboar != nullptr, c.opens);
        if (!c.opens) {
            // The counter grows only on refusals, so this also fails if an accepted pick in
            // between left a message of its own.
            ASSERT_EQ(feedback.lines.size(), ++lines);
            EXPECT_EQ(feedback.lines.back(), "feedback:On a route|");
        } else {
            // An accepted pick records the harbour and takes both markers off the map.
            EXPECT_EQ(locator->selectHaboar->harbor_id, c.harbour);
            EXPECT_FALSE(m->_selectBeginPort->visible());
            EXPECT_FALSE(m->_selectDestinaPort->visible());
        }
    }
    // The markers follow the pick state.
    trade()->browswState(1);
    EXPECT_TRUE(m->_selectBeginPort->visible());
    EXPECT_FALSE(m->_selectDestinaPort->visible());
    trade()->browswState(2);
    EXPECT_FALSE(m->_selectBeginPort->visible());
    EXPECT_TRUE(m->_selectDestinaPort->visible());
}

// Three hundred repeated rows must not pile up points on one spot. The last row decides the title,
// and a click hands out that same row, not an earlier one.
TEST_F(AutoTradeTest, AHarbourListedOverAndOverIsOnePointWithItsLastRow) {
    const auto& m = open();
    // Rows of a harbour again and again, of one without a map point and of ones the graph lacks.
    std::string list = "[";
    for (int i = 0; i < 300; ++i)
        list += R"({"harbor_id": 2, "title": "Old Seville"}, {"harbor_id": 5, "title": "Nowhere"}, {"harbor_id": )" +
                std::to_string(9000 + i) + "},";
    // Harbour 1 comes before the last row of 2, and the expected order of the points is the same
    // although 2 was met first at the head of the list.
    list += R"({"harbor_id": 1, "title": "Lisbon"}, {"harbor_id": 2, "title": "Seville"}])";
    harbours(list.c_str());
    EXPECT_EQ(names(m->_sailLayer), (Strings{"harbor_1", "harbor_2"}));
    const auto point = rt::as<rt::MovieClip>(child(m->_sailLayer, "harbor_2"));
    EXPECT_EQ(rt::as<rt::TextField>(point->getChildByName(u"postName"))->text().toUtf8(), "Seville");
    const auto& locator = game::model::AutoTradeModelLocator::getInstance();
    locator->selectHaboar = nullptr;
    input().clickOn(pathOf(*point));
    advance(600);
    ASSERT_TRUE(locator->selectHaboar);
    EXPECT_EQ(locator->selectHaboar->title.toUtf8(), "Seville");
}

// A point names its harbour with whatever title its row gives (the harbour lacking a static row
// that would name it), and the other points are drawn.
TEST_F(AutoTradeTest, APointTakesAnyTitleAsText) {
    const auto& m = open();
    struct Case {
        const char* name;
        const char* title;  // JSON
        const char* shown;
    };
    // A null or missing title must show as empty text, and a number as its digits. An error on the
    // first row would also lose harbour 3, which is why a second, ordinary row follows.
    for (const Case& c : {Case{"null", "null", ""}, Case{"a number", "12", "12"}, Case{"missing", "", ""}}) {
        SCOPED_TRACE(c.name);
        const std::string row = c.title[0] ? std::string(R"({"harbor_id": 2, "title": )") + c.title + "}" : R"({"harbor_id": 2})";
        harbours(("[" + row + R"(, {"harbor_id": 3, "title": "London"}])").c_str());
        EXPECT_EQ(names(m->_sailLayer), (Strings{"harbor_2", "harbor_3"}));
        const auto point = rt::as<rt::MovieClip>(child(m->_sailLayer, "harbor_2"));
        ASSERT_TRUE(point);
        EXPECT_EQ(rt::as<rt::TextField>(point->getChildByName(u"postName"))->text().toUtf8(), c.shown);
    }
}

// The icon goes with the click and does not wait for an answer, so a second click cannot ask for
// the same profit again. The fixture stops the request, so nothing here ever answers it.
TEST_F(AutoTradeTest, ATakeIconGoesAtOnceAndAsksForTheProfit) {
    const auto& m = open();
    harbours(kFive);
    routes(R"([{"id":7,"harbor_start_id":1,"harbor_target_id":2,"is_allow_take":true}])");
    input().clickOn(pathOf(*child(m->_iconLayer, "take_7")));
    EXPECT_TRUE(names(m->_iconLayer).empty());
    const auto takes = sentOf<game::events::autotrade::AutotradeTakeEvent>();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0]->route_id, 7u);
}

TEST_F(AutoTradeTest, TheAppBuildShowsNoHoverOnHarbours) {
    // Switched before open(), so the map is built and shown under the app build.
    app();
    const auto& m = open();
    harbours(kFive);
    auto point = rt::as<rt::MovieClip>(child(m->_sailLayer, "harbor_2"));
    auto icon = point->getChildByName(u"btnIcon");
    const double y = icon->y();
    input().moveOn(pathOf(*point));
    advance(500);
    EXPECT_DOUBLE_EQ(icon->y(), y);
    // Moves the pointer off the point, so that the leaving side of the hover is checked as well as
    // the entering side.
    input().move(5, 5);
    advance(500);
    EXPECT_DOUBLE_EQ(icon->y(), y);
}

// Asks the same question twice, first refusing and then agreeing. The refused round must leave the
// change button in place, because the second round clicks it again.
TEST_F(AutoTradeTest, ConfirmingTheGoldQuestionWithTheCoolDownFreeSetsTheGoldRoute) {
    role->vip = 6;
    // Set before open(), since the token text is checked as soon as the map is up.
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->tokens = 3;
    cd->token_total = 3;
    cd->queues = nullptr;  // no queue entry: ordinal 0
    game::model::MainModelLocator::getInstance()->coolDown->gold_route(cd);
    const auto& m = open();
    EXPECT_EQ(m->_goldenrouteNumTxt->text().toUtf8(), "Tokens 3");
    harbours(kFive);
    routes(R"([{"id":4,"harbor_start_id":1,"harbor_target_id":2}])");
    for (const char* answer : {"Cancel", "Gold"}) {
        SCOPED_TRACE(answer);
        input().clickOn(pathOf(*child(m->_changeIconLayer, "change_4")));
        advance(1000);
        rt::Ref<game::components::Alert> alert;
        // Runs to the end without stopping, so if several alerts are there the topmost one is
        // taken.
        for (int i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) alert = a;
        ASSERT_TRUE(alert);
        rt::Ref<rt::DisplayObject> button;
        // The answer button is found by its label, so the test does not depend on the order of the
        // buttons in the alert.
        for (int i = 0; i < alert->flagCont()->numChildren(); ++i)
            if (rt::as<game::components::Button>(alert->flagCont()->getChildAt(i))->label().toUtf8() == answer)
                button = alert->flagCont()->getChildAt(i);
        ASSERT_TRUE(button);
        input().clickOn(pathOf(*button));
        advance(1000);
        // The question changes the alert's shared labels for its own use. They must be put back
        // after either answer, or the next alert anywhere in the game would offer "Gold" instead
        // of its usual OK.
        EXPECT_NE(game::components::Alert::OK().toUtf8(), "Gold") << "the labels restored";
    }
    const auto changes = sentOf<game::events::autotrade::ChangeSetGoldRouteEvent>();
    ASSERT_EQ(changes.size(), 1u) << "only the confirmed question";
    EXPECT_EQ(changes[0]->route_id, 4u);
}

TEST_F(AutoTradeTest, ALineOpensItsRouteAndTheTokenButtonBuysByTheAutoBuySetting) {
    // The total is given but no remaining tokens are set, so the buy button stands beside the
    // count, 10 pixels after its text.
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->token_total = 3;
    game::model::MainModelLocator::getInstance()->coolDown->gold_route(cd);
    const auto& m = open();
    harbours(kFive);
    routes(R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2}])");
    input().clickOn(pathOf(*child(m->_routeLayer, "route_1")));
    ASSERT_TRUE(trade()->selectRoute());
    EXPECT_EQ(trade()->selectRoute()->id, 1u);
    EXPECT_FALSE(ui->opened.empty()) << "the route window opened on the route";

    EXPECT_DOUBLE_EQ(m->clearToken->x(), m->_goldenrouteNumTxt->x() + m->_goldenrouteNumTxt->textWidth() + 10)
        << "no tokens left: beside the count";
    // This purchase goes out on the main channel and not on the map's own, so the fixture's
    // recorder does not see it and a second listener is needed.
    std::vector<rt::Ref<game::events::role::PurchaseTokenEvent>> bought;
    channels.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN),
                 game::events::role::PurchaseTokenEvent::EVENT_ID, this, u"buy", [&](rt::Event& e) {
                     bought.push_back(rt::as<game::events::role::PurchaseTokenEvent>(e.self<rt::Event>()));
                     e.stopImmediatePropagation();
                 });
    // The auto-buy settings are the signed-in user's.
    game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
    game::common::Common::uid() = u"u42";
    // With this setting on, the click buys straight away without a question first, so the event is
    // expected directly after the click with no time passing.
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(
        u"gold_route", game::module::gameUI::setting::AutoBuySettingManager::TOKEN, true);
    advance(2100);
    // Shown by hand so that the click surely has a target, whatever the steps above did to the
    // button.
    m->clearToken->setVisible(true);
    input().clickOn(pathOf(*m->clearToken));
    ASSERT_EQ(bought.size(), 1u) << "bought at once";
    EXPECT_EQ(bought[0]->cd_name.toUtf8(), "gold_route");
    // The event carries the very cool-down object the model holds, not a copy, together with its
    // name and an amount of one.
    EXPECT_EQ(bought[0]->coolDown, cd);
    EXPECT_EQ(bought[0]->n, 1u);
}

// ---- the guide hint ----

TEST_F(AutoTradeTest, TheGuideArrowShowsOnceAtTheFirstFreeHarbourAndAgainAfterAWindowChange) {
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "11");
    const auto& m = open();
    harbours(kFive);
    // 1 is the fleet's harbour, 2 lies on a route: 3 is the first free one (4 would be next).
    routes(R"([{"id":1,"harbor_start_id":4,"harbor_target_id":2}])");
    // Counts the arrows asked for so far and does not reset, so the expected numbers below are
    // running totals.
    const auto arrows = [&] { return guide.operations(); };
    // The arrow needs two waits in a row, the map's second and the guide's own delay. One
    // millisecond short of their sum shows nothing, and the next one brings the arrow.
    advance(999 + GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(arrows(), 0) << "a second of delay (and the arrow's own)";
    advance(1);
    ASSERT_EQ(arrows(), 1);
    // The arrow is placed in stage coordinates, so the point's place is added up through the
    // display and the sail layer and then taken out of the map. It aims 20 pixels up and left of
    // the point, with fractions cut off.
    const auto p = m->localToGlobal(rt::Point(m->_display->x() + m->_sailLayer->x() + m->getHarborPointById(3)->x - 20,
                                              m->_display->y() + m->_sailLayer->y() + m->getHarborPointById(3)->y - 20));
    EXPECT_EQ(guide.operated(), "guideOperate:" + rt::numberToString(std::trunc(p.x)).toUtf8() + "," +
                                    rt::numberToString(std::trunc(p.y)).toUtf8() + "|040263|4|1");
    routes(R"([{"id":1,"harbor_start_id":4,"harbor_target_id":2}])");
    advance(1000);
    EXPECT_EQ(arrows(), 1) << "once until the check is armed again";
    // A window opening and closing again arms the check once more. Redrawing the routes, as just
    // done, does not.
    mainVO()->nowWindow(rt::Value(u"autoTradeWindow"));
    mainVO()->nowWindow(rt::null);
    advance(1000 + GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(arrows(), 2);
    // In pick state 1 the hint still comes but carries another text id, so the test looks for that
    // id and not for the whole message.
    trade()->browswState(1);
    mainVO()->nowWindow(rt::Value(u"autoTradeWindow"));
    mainVO()->nowWindow(rt::null);
    advance(1000 + GuideManager::OPERATE_DELAY_MS);
    EXPECT_NE(guide.operated().find("|040278|"), std::string::npos) << "picking the start";
    // With a tab on another scene no arrow shows.
    GuideManager::getInstance()->currentGuideTarget()->tab = u"autoTradeTab";
    mainVO()->nowWindow(rt::Value(u"x"));
    mainVO()->nowWindow(rt::null);
    advance(1000 + GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(arrows(), 3);
}

// ---- life cycle ----

TEST_F(AutoTradeTest, MadeOnceShowingAsksHidingEmptiesAndLeavingMidRevealIsHarmless) {
    EXPECT_EQ(AutoTrade::instance(), AutoTrade::instance());
    EXPECT_TRUE(game::module::autotrade::AutoTradeWindow::exists()) << "the window is made with the map";
    const auto& m = open();
    harbours(kFive);
    routes("[]");
    // The empty list before it was the first redraw, so this id counts as new and its line is
    // being revealed when the map is hidden 300 ms later.
    routes(R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2}])");  // revealing
    trade()->browswState(2);
    advance(300);
    close();
    EXPECT_TRUE(names(m->_sailLayer).empty());
    EXPECT_TRUE(names(m->_routeLayer).empty());
    // Hiding also ends a pick in progress, so the next showing starts from the plain state.
    EXPECT_EQ(trade()->browswState(), 0u);
    advance(5000);  // the reveal's and the guide timer's ends come and go
    // The map is still hidden here but goes on listening to the model. It also remembers the id
    // from the interrupted reveal, so the spark is there at once.
    routes(R"([{"id":1,"harbor_start_id":1,"harbor_target_id":2}])");
    EXPECT_EQ(names(m->_routeLayer), (Strings{"route_1", "spark_1"})) << "a route once drawn is drawn at once";
    open();
    // The second showing asks again, since routes may have changed while the map was hidden.
    EXPECT_EQ(sentOf<game::events::autotrade::GetAutoTradeDataEvent>().size(), 2u);
    // The module dropped mid-timer and mid-tween leaves nothing that runs.
    harbours(kFive);
    routes(R"([{"id":2,"harbor_start_id":1,"harbor_target_id":3}])");
    // The map has three holders here: this member, the scene layer and the singleton store. All
    // must let go before it is destroyed. The reference m names this member, so it is null from
    // this line on.
    map = nullptr;
    ui->sceneLayer->removeChildren();
    rt::Singletons::drop<AutoTrade>();
    advance(5000);
    // The model outlives the map and still announces changes. With its map gone these calls must
    // reach no listener of it, and the test passes by getting through them and the last five
    // seconds.
    routes(R"([{"id":3,"harbor_start_id":1,"harbor_target_id":4}])");
    harbours(kFive);
    advance(5000);
}

}  // namespace
