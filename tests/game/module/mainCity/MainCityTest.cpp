// The main city: the town background by the harbour's building style, the waves and the bird,
// and the building layer with its markers, firecracker, fireworks and ornament.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/mainCity/BuildingInfo.h"
#include "game/module/mainCity/MainCity.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/TapPoint.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::module::mainCity::BuildingInfo;
using game::module::mainCity::MainCity;

// Shows the main city under different harbours and checks its layers, building markers,
// firecracker, fireworks and ornament. The layout below goes into the shared constants and the
// harbour into the shared main model before the screen is made; tests then swap the harbour, show
// or hide the city, click, or resize the stage. Harbour styles select by attribute name: city1 and
// city2 have a town, city9 has an empty one, and only city1 has its own ornament place. The seven
// markers step by 10 in x and y, so a mixed-up id gives a wrong point.
const char* kLayout = R"(<MainCity>
  <waves view="mainCity.Waves" property='{"x": 0, "y": 560}'/>
  <bird view="mainCity.Bird" property='{"x": 400, "y": 80}'/>
  <mainCityApp city1="t.City1" city2="t.City2" city9=""/>
  <buildingInfo>
    <building name="1" property='{"x": 100, "y": 200}'/><building name="2" property='{"x": 110, "y": 210}'/>
    <building name="3" property='{"x": 120, "y": 220}'/><building name="4" property='{"x": 130, "y": 230}'/>
    <building name="5" property='{"x": 140, "y": 240}'/><building name="6" property='{"x": 150, "y": 250}'/>
    <building name="7" property='{"x": 160, "y": 260}'/>
  </buildingInfo>
  <firecracker property='{"alpha": 1}'/>
  <ornamentInfo view="t.Ornament" property='{"x": 700, "y": 400}' city1='{"x": 5, "y": 6}'/>
</MainCity>)";

// Holds the main model, the city screen and a count of celebrate events. SetUp leaves the screen
// unmade, so a test can still choose the app build; make() or showNow() creates it.
class MainCityTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([
          {"name": "t.City1", "kind": "MovieClip"}, {"name": "t.City2", "kind": "MovieClip"},
          {"name": "t.Ornament", "kind": "MovieClip", "frames": 10},
          {"name": "mainCity.Waves", "kind": "MovieClip", "frames": 30},
          {"name": "mainCity.Bird", "kind": "MovieClip", "frames": 30, "bounds": [0, 0, 60, 10]},
          {"name": "mainCity.view.Baozhu", "kind": "MovieClip", "frames": 20, "bounds": [0, 0, 60, 80]},
          {"name": "mainCity.view.NightBg", "kind": "BitmapData", "size": [5, 800]},
          {"name": "mainCity.FireFlower", "kind": "MovieClip", "frames": 40, "bounds": [0, 0, 400, 400]}
        ])");
        // Layout and symbols have to be in place before make(), since the city is built from them.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(kLayout);
        main = game::model::MainModelLocator::getInstance()->main;
        main->role(rt::make<game::vo::main::RoleVO>());
        // Tests start in harbour 1 with style city1 and a celebration running, so the firecracker
        // is visible at the first showing.
        main->harbor(harbour(1, "city1", true));
        main->nowScene(game::common::SceneName::MAIN_CITY);
        // Counts the events on the MAIN channel, so a test can tell a firework that was announced
        // from a click that only closed the sky.
        channel.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"harborCelebrateEvent",
                    [this](rt::Event&) { ++celebrations; });
    }
    // The screen, made at the first showing (after a test has chosen its build).
    void make() {
        // Later calls keep the same screen, so showNow() can be repeated within a test.
        if (city) return;
        city = MainCity::instance();
        ui->sceneLayer->addChild(city);
    }
    // The listener captures this fixture, so it is disconnected before the base class tears down.
    void TearDown() override {
        channel.clear();
        UiFixture::TearDown();
    }
    // Makes a new harbour object without installing it. The id decides whether the town is built
    // anew, the style picks its look, and the flag drives the firecracker.
    static rt::Ref<game::vo::harbor::HarborSimpleVO> harbour(std::uint32_t id, const std::string& style,
                                                              bool celebrates = false) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->template_ = rt::String::fromUtf8(style);
        h->isCelebration = celebrates;
        return h;
    }
    // Half a second passes after show() before a test looks at the city; hideNow() waits the same
    // way.
    void showNow() {
        make();
        city->show();
        advance(500);
    }
    void hideNow() {
        city->hide();
        advance(500);
    }
    // Counts the sky's children named fireFlower by adding each comparison as 0 or 1, so other
    // children of the sky do not count.
    int fireworks() const {
        int n = 0;
        const auto& sky = city->buildingInfo()->nightbg();
        for (std::int32_t i = 0; i < sky->numChildren(); ++i) n += sky->getChildAt(i)->name() == u"fireFlower";
        return n;
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<MainCity> city;
    int celebrations = 0;
    rt::Connections channel;
};

// Hiding and showing within harbour 1 must keep the same background and firecracker objects;
// moving to harbour 2 must replace the background.
TEST_F(MainCityTest, TheTownIsBuiltOncePerHarbourWithItsStylesBackgroundAtTheBottom) {
    showNow();
    // Kept as a reference of its own, so the first background stays alive and the later comparison
    // cannot be fooled by a reused address.
    const auto first = city->background();
    ASSERT_TRUE(first);
    const auto cracker = city->buildingInfo()->firecracker();
    hideNow();
    showNow();
    EXPECT_EQ(city->background(), first);
    EXPECT_EQ(city->buildingInfo()->firecracker(), cracker);
    hideNow();
    main->harbor(harbour(2, "city2"));
    showNow();
    ASSERT_TRUE(city->background());
    EXPECT_NE(city->background(), first);
    const auto& layer = city->bgLayer();
    // Four children means the old background was taken out when the new one came in. The order is
    // the drawing order, with the town at the bottom and the buildings on top.
    ASSERT_EQ(layer->numChildren(), 4);
    EXPECT_EQ(layer->getChildAt(0), city->background());
    EXPECT_EQ(layer->getChildAt(1), city->waves());
    EXPECT_EQ(layer->getChildAt(2), city->bird());
    EXPECT_EQ(layer->getChildAt(3), city->buildingInfo());
}

TEST_F(MainCityTest, ATemplateWithoutASafeNamedBackgroundShowsNone) {
    std::uint32_t id = 10;
    // The styles fail in different ways: empty, absent from the layout (city3), present but with
    // an empty view (city9), and names with characters that are not allowed (dots and a slash, a
    // space).
    for (const char* style : {"", "city3", "city9", "../city1", "city 1"}) {
        SCOPED_TRACE(style);
        // A fresh id each round, 11 to 15, makes the city build again rather than keep the last
        // harbour's result.
        main->harbor(harbour(++id, style));
        const std::size_t before = logsContaining("no town background");
        showNow();
        EXPECT_FALSE(city->background());
        EXPECT_EQ(logsContaining("no town background"), before + 1);
        // Waves, bird and building layer remain; only the town is left out.
        EXPECT_EQ(city->bgLayer()->numChildren(), 3);
        hideNow();
    }
    // Letters, digits and an underscore are accepted, so the check does not refuse ordinary names.
    EXPECT_TRUE(MainCity::isSafeTemplate(u"city_2B"));
}

TEST_F(MainCityTest, TheAppShowsNoBirdAndStillWaves) {
    // The build is chosen before make(), because the bird and waves are checked on the new screen
    // without showing it. The waves have 30 frames, so staying on frame 1 for a second means they
    // are stopped.
    app();
    make();
    EXPECT_FALSE(city->bird()->visible());
    EXPECT_EQ(city->waves()->currentFrame(), 1);
    advance(1000);
    EXPECT_EQ(city->waves()->currentFrame(), 1);
}

// A marker point is the building's place plus an offset for its kind, turned into stage
// coordinates. Building 1 at (100, 200) with offset (50, 100) gives (150, 300) in the layer;
// building 3 at (120, 220) with (30, 40) gives (150, 260).
TEST_F(MainCityTest, BuildingMarkersInStageCoordinates) {
    showNow();
    struct Case {
        std::uint32_t id;
        double dx, dy;
    };
    for (const Case& c : std::vector<Case>{{1, 50, 100}, {2, 50, 100}, {3, 30, 40}, {4, 30, 40},
                                           {5, 50, 100}, {6, 30, 40}, {7, 50, 100}}) {
        SCOPED_TRACE(c.id);
        // Markers are found by name, which is the id written as text.
        const auto building = city->buildingInfo()->getChildByName(rt::toString(rt::Value(c.id)));
        ASSERT_TRUE(building);
        const rt::Point expected = city->buildingInfo()->localToGlobal(rt::Point(building->x() + c.dx, building->y() + c.dy));
        const auto point = city->getBuildingPointById(c.id);
        ASSERT_TRUE(point);
        EXPECT_DOUBLE_EQ(point->x, expected.x);
        EXPECT_DOUBLE_EQ(point->y, expected.y);
    }
    // The layout stops at 7, so an unknown id yields no point rather than a default one.
    EXPECT_FALSE(city->getBuildingPointById(8));
}

TEST_F(MainCityTest, TheFirecrackerFollowsTheHarboursCelebration) {
    showNow();
    const auto& cracker = city->buildingInfo()->firecracker();
    EXPECT_TRUE(cracker->visible());
    // The id and style stay the same and only the flag changes; the visible layer must follow at
    // once, without being shown again.
    main->harbor(harbour(1, "city1", false));
    EXPECT_FALSE(cracker->visible());
    main->harbor(harbour(1, "city1", true));
    EXPECT_TRUE(cracker->visible());
}

TEST_F(MainCityTest, FireworksComeOneAClickAndGoOneASkyClick) {
    showNow();
    const auto& info = city->buildingInfo();
    input().clickOn(*info->firecracker());
    EXPECT_EQ(fireworks(), 1);
    EXPECT_EQ(celebrations, 1);
    EXPECT_TRUE(info->nightbg()->visible());
    // The sky lies over the whole city: a tap at the firecracker now is the sky's, and ends the firework.
    testsupport::tapAt(input(), *info->firecracker());
    EXPECT_EQ(fireworks(), 0);
    EXPECT_EQ(celebrations, 1);
    EXPECT_FALSE(info->nightbg()->visible());
    // With the sky hidden again the firecracker can be reached, so this click starts a second
    // celebration.
    input().clickOn(*info->firecracker());
    EXPECT_EQ(fireworks(), 1);
    EXPECT_EQ(celebrations, 2);
    // The firework stays in place on a resize.
    setStageSize(1000, 600);
    // The stage was resized while the firework was up; its place must still be (600, 100).
    const auto fire = info->nightbg()->getChildByName(u"fireFlower");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->x(), 600);
    EXPECT_EQ(fire->y(), 100);
    input().clickOn(*info->nightbg());
    EXPECT_EQ(fireworks(), 0);
    EXPECT_FALSE(info->nightbg()->visible());
}

// Style city1 has its own attribute on the ornament, giving (5, 6). Style city2 has none, so the
// ornament goes to the (700, 400) of property.
TEST_F(MainCityTest, TheOrnamentStandsAtItsStylesPlaceOrItsLayoutPlace) {
    showNow();
    EXPECT_EQ(city->buildingInfo()->ornament()->x(), 5);
    EXPECT_EQ(city->buildingInfo()->ornament()->y(), 6);
    hideNow();
    main->harbor(harbour(2, "city2"));
    showNow();
    EXPECT_EQ(city->buildingInfo()->ornament()->x(), 700);
    EXPECT_EQ(city->buildingInfo()->ornament()->y(), 400);
}

// Reviewed again and again, then destroyed while bound: a later harbour change and resize are harmless.
TEST_F(MainCityTest, ALayerGoneWhileBoundLeavesNothingBehind) {
    // The layer is made on its own, outside the city, so this test holds the one reference it
    // knows of.
    auto layer = rt::make<BuildingInfo>();
    layer->review();
    // A second review must not leave an extra binding behind that would outlive the layer.
    layer->review();
    main->harbor(harbour(3, "city1", false));
    EXPECT_FALSE(layer->firecracker()->visible());
    std::weak_ptr<BuildingInfo> gone = layer.shared();
    layer = nullptr;
    // Expiry shows that neither the model's bindings nor the stage keep the layer alive; the
    // harbour change and resize below would then run into any callback still attached.
    EXPECT_TRUE(gone.expired());
    main->harbor(harbour(4, "city1", true));
    setStageSize(900, 500);
}

}  // namespace
