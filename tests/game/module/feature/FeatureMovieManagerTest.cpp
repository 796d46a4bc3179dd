// The unlock movies on the manual clock: one after the other, held back by a window, a battle
// or the uncharted waters, limited to their scenes, seen once for good (also after a
// restart), replayed for the developer, flying to their configured or HUD places; and the
// tabs, which never wait for a movie.
#include "game/module/feature/FeatureMovieManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/feature/FeatureViewSettingVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "support/GuideWatch.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::Common;
using game::common::SceneName;
using game::module::feature::FeatureBasic;
using game::module::feature::FeatureManager;
using game::module::feature::FeatureMovieManager;
using game::module::feature::FeatureStore;
using game::module::feature::FeatureViewKey;

static_assert(ClosedSingleton<FeatureMovieManager>);

// stopTime 1500 ms: a movie takes 1 + 1.5 + 2 + 1 + 1 s.
constexpr double kMovieMs = 6500;
// Tweens end on frames: each of the four tweened phases may end up to a frame late.
constexpr double kFramesMs = 250;

// The entries cover the ways a movie can be decided: church plays in the city and the harbour,
// exchange names its scenes, inn has its movie switched off, and building_church has no entry at
// all. blessTab does ask for a movie, so the tab test cannot pass merely for lack of a setting.
constexpr const char* kLayout = R"(<Feature>
  <features>
    <feature viewkey="bottom_icon_church" showMovie="1" scene="0" moveX="300" moveY="500"/>
    <feature viewkey="bottom_icon_exchange" showMovie="1" scene="2|3" moveX="400" moveY="500"/>
    <feature viewkey="blessTab" showMovie="1" scene="0"/>
    <feature viewkey="bottom_icon_guild" showMovie="1" scene="0" moveX="900" moveY="500" appX="1"/>
    <feature viewkey="right_icon_item" showMovie="1" scene="0" moveX="5" moveY="5" gameScale="19"/>
    <feature viewkey="bottom_icon_inn" showMovie="0" scene="0"/>
  </features>
  <tab scaleX="1" scaleY="1"/>
  <config bgAlpha="0.6" width="400" height="200" stopTime="1500"/>
</Feature>)";

class FeatureMovieManagerTest : public FeatureFixture {
protected:
    // The base fixture installs a layout without settings, so this one has to follow it, and it
    // has to come before a test makes the managers, which read the document when they are made.
    void SetUp() override {
        FeatureFixture::SetUp();
        layout(kLayout);
        Common::isInGame() = true;
        scene(SceneName::MAIN_CITY);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static void scene(std::uint32_t id) { main()->nowScene(static_cast<std::int32_t>(id)); }
    static const rt::Ref<FeatureMovieManager>& movies() { return FeatureMovieManager::getInstance(); }
    static bool playing() { return Common::isShowFeatureMovie(); }
    // Gives an empty key when no movie data is set, so comparisons need no null check.
    static rt::String playingKey() { return movies()->featureData ? movies()->featureData->viewkey : rt::String(u""); }
    static bool seen(const rt::String& key) { return FeatureStore::isMarked(FeatureStore::FEATURE_MOVIE, key); }
    static bool queued(const rt::String& key) {
        const auto& q = movies()->array;
        return std::find(q.begin(), q.end(), key) != q.end();
    }
    // Steps until the running movie ends (or the next one starts); the time it took.
    double untilTheMovieEnds() {
        // The key is remembered because the next movie can start while playing() stays true; a
        // changed key then marks the end. The time is exact to the 10 ms step, and the 60 s limit
        // keeps a stuck movie from hanging the test.
        const rt::String key = playingKey();
        double t = 0;
        while (playing() && playingKey() == key && t < 60000) {
            advance(10);
            t += 10;
        }
        return t;
    }
    // The flight target of the running movie, read in its pause (after dim, rest and flight).
    rt::Ref<rt::Sprite> copyAfterItsFlight() {
        // Counted from the opening of the feature this is 4950 ms. Less the 200 ms review wait,
        // the movie is at 4750 ms: past the 4500 ms at which the flight ends and before the 5500
        // ms at which the pause does.
        advance(200 + 1000 + 1500 + 2000 + kFramesMs);
        EXPECT_TRUE(playing());
        return movies()->drawSprite;
    }
};

// Follows two movies through one queue. The first is timed in full, its end has to reveal its own
// element and leave the second hidden, and the guide is allowed again when the queue is empty.
TEST_F(FeatureMovieManagerTest, TwoUnlockedTogetherPlayOneAfterTheOther) {
    auto church = gateOn(u"church", FeatureViewKey::BOTTOM_ICON_CHURCH);
    auto exchange = gateOn(u"exchange", FeatureViewKey::BOTTOM_ICON_EXCHANGE);
    auto keptOpen = rt::make<rt::Sprite>();  // a window kept open by no record: the movie closes it
    ui->openWindow(keptOpen);
    open({}, {61, 2});
    EXPECT_FALSE(church->visible());
    EXPECT_FALSE(exchange->visible());
    // Stops one millisecond short of the review, and the next step of 1 ms reaches it, which fixes
    // the delay at exactly 200 ms.
    advance(199);
    EXPECT_FALSE(playing()) << "the review waits 200 ms";
    advance(1);
    ASSERT_TRUE(playing());
    EXPECT_EQ(playingKey(), u"bottom_icon_church");
    EXPECT_TRUE(queued(u"bottom_icon_exchange"));
    EXPECT_TRUE(ui->openWindows.empty());
    EXPECT_FALSE(keptOpen->parent());
    EXPECT_FALSE(game::module::guide::GuideManager::getInstance()->canShowGuide);

    // One second of dimming has to pass before the copy exists; the extra 10 ms carries the clock
    // beyond that boundary.
    advance(1000 + 10);
    ASSERT_TRUE(movies()->drawSprite);
    EXPECT_EQ(movies()->drawSprite->parent().get(), ui->topLayer.get()) << "the copy rests on the top layer";
    // The element is 100 x 40: the width would allow 400 / 100 = 4 and the height 200 / 40 = 5.
    // The smaller factor is used, so that the copy fits both ways.
    EXPECT_DOUBLE_EQ(movies()->drawSprite->scaleX(), 4) << "fitted into 400 x 200";

    testsupport::armGuideCheck();
    // The loop counts from here, so the 1010 ms already stepped and the 1 ms step in which the
    // movie began are added back.
    const double first = untilTheMovieEnds() + 1010 + 1;
    EXPECT_GE(first, kMovieMs);
    EXPECT_LE(first, kMovieMs + kFramesMs);
    EXPECT_TRUE(church->visible());
    EXPECT_TRUE(seen(u"bottom_icon_church"));
    EXPECT_FALSE(queued(u"bottom_icon_church"));
    EXPECT_TRUE(testsupport::guideAsked()) << "the guide checks after each movie";
    // The second starts as the first undims.
    ASSERT_TRUE(playing());
    EXPECT_EQ(playingKey(), u"bottom_icon_exchange");
    EXPECT_FALSE(exchange->visible());
    // Needs no such correction, as the loop begins within one step of the second movie's start.
    const double second = untilTheMovieEnds();
    EXPECT_GE(second, kMovieMs);
    EXPECT_LE(second, kMovieMs + kFramesMs);
    EXPECT_TRUE(exchange->visible());
    EXPECT_TRUE(movies()->array.empty());
    EXPECT_TRUE(game::module::guide::GuideManager::getInstance()->canShowGuide);
    EXPECT_TRUE(testsupport::guideAsked());
}

TEST_F(FeatureMovieManagerTest, AWindowABattleOrTheUnchartedWatersHoldTheMovieBack) {
    struct Case {
        const char* name;
        std::function<void()> hold, release;
    };
    auto window = rt::make<rt::DynObject>();
    // Each lambda asks for the model when it runs, so it reaches the one made after the reset and
    // not one from an earlier case. The last release goes to the harbour, which shows that the
    // movie is not tied to the scene it was first held from.
    const Case cases[] = {
        {"a window open", [&] { main()->nowWindow(rt::Value(window)); }, [] { main()->nowWindow(rt::null); }},
        {"a battle", [] { scene(SceneName::FIGHT); }, [] { scene(SceneName::MAIN_CITY); }},
        {"the uncharted waters", [] { scene(SceneName::UNCHARTED); }, [] { scene(SceneName::MAIN_HARBOR); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        // Comes after SetUp, which puts the scene back to the main city, and before the feature
        // opens, so that the first review already finds the obstacle.
        c.hold();
        auto church = gateOn(u"church", FeatureViewKey::BOTTOM_ICON_CHURCH);
        open({}, {61});
        // Waits for the length of a whole movie, so that one which wrongly started would have had
        // time to finish and leave its seen mark.
        advance(200 + kMovieMs + kFramesMs);
        EXPECT_FALSE(playing());
        EXPECT_TRUE(queued(u"bottom_icon_church"));
        EXPECT_FALSE(church->visible());
        EXPECT_FALSE(seen(u"bottom_icon_church"));
        c.release();  // the navigation asks for a review
        // The release starts a new review, with its own 200 ms wait.
        advance(200);
        EXPECT_TRUE(playing());
        untilTheMovieEnds();
        EXPECT_TRUE(church->visible());
        EXPECT_TRUE(seen(u"bottom_icon_church"));
    }
}

TEST_F(FeatureMovieManagerTest, AMovieOfTwoScenesPlaysOnlyInThem) {
    struct Case {
        std::uint32_t scene;
        bool plays;
    };
    for (const Case& c : {Case{SceneName::MAIN_CITY, true}, Case{SceneName::MAIN_HARBOR, true},
                          Case{SceneName::NAVIGATE, false}, Case{SceneName::DISCOVER, false}}) {
        SCOPED_TRACE(c.scene);
        rt::Singletons::reset();
        SetUp();
        // Replaces the main city set by SetUp before the feature opens, so the review judges the
        // movie by this scene.
        scene(c.scene);
        auto exchange = gateOn(u"exchange", FeatureViewKey::BOTTOM_ICON_EXCHANGE);
        open({}, {2});
        advance(200);
        EXPECT_EQ(playing(), c.plays);
        // A movie that may not play here must stay in the queue for a later scene. For one that
        // plays, this line demands nothing.
        EXPECT_TRUE(queued(u"bottom_icon_exchange") || c.plays);
    }
}

TEST_F(FeatureMovieManagerTest, ASeenMovieNeverPlaysAgainButTheDeveloperCanReplayIt) {
    {
        auto church = gateOn(u"church", FeatureViewKey::BOTTOM_ICON_CHURCH);
        open({}, {61});
        advance(200);
        untilTheMovieEnds();
        // The seen mark has to be written to the storage folder before the reset, or the second
        // half would start without it and play the movie again.
        advance(11000);  // the store's timed write
    }
    rt::Singletons::reset();  // a restart on the same storage folder
    SetUp();
    auto church = gateOn(u"church", FeatureViewKey::BOTTOM_ICON_CHURCH);
    open({}, {61});
    EXPECT_TRUE(church->visible()) << "seen: shown at once";
    advance(200 + kMovieMs);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(queued(u"bottom_icon_church"));

    // Starts at once, without the review delay, and in spite of the seen mark. Feature 61 has
    // several view keys; the one replayed is the church icon.
    movies()->showDebugFeature(61);
    EXPECT_TRUE(playing());
    EXPECT_TRUE(movies()->isDebug);
    EXPECT_EQ(playingKey(), u"bottom_icon_church");
    EXPECT_FALSE(church->visible());
    untilTheMovieEnds();
    EXPECT_TRUE(church->visible());
    EXPECT_TRUE(seen(u"bottom_icon_church"));
    // 0 names no feature and 64 has no view keys, so neither call finds a movie to start.
    movies()->showDebugFeature(0);
    movies()->showDebugFeature(64);
    EXPECT_FALSE(playing()) << "nothing to replay";
}

TEST_F(FeatureMovieManagerTest, TheCopyFliesToItsConfiguredPlace) {
    setStageSize(1136, 640);
    // The expected x below is worked out from this width, so the test stops here if the stage did
    // not take it.
    ASSERT_EQ(game::common::CommonNew::gameStageWidth(), 1136);
    auto guild = gateOn(u"guild", FeatureViewKey::BOTTOM_ICON_GUILD);
    open({}, {16});
    auto copy = copyAfterItsFlight();
    ASSERT_TRUE(copy);
    // The shift is 1036 - 900 = 136, which is the stage's 1136 less 1000. The guild entry sets
    // appX; y has no such shift and stays at 500.
    EXPECT_EQ(copy->x(), 1036) << "moveX 900 follows the stage width";
    EXPECT_EQ(copy->y(), 500);
    // The copy lands at the element's own size, no longer enlarged as it is while resting.
    EXPECT_EQ(copy->width(), 100);
    EXPECT_EQ(copy->height(), 40);
}

TEST_F(FeatureMovieManagerTest, TheCopyFliesToItsHudButtonAtTheHudScale) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    // A fixed answer from the HUD, far from the moveX and moveY of 5 in the layout, so the result
    // shows which of the two was used.
    hud->point = rt::make<rt::Point>(700, 580);
    ui->gameUI = hud;
    Common::game_ui_scale() = 0.5;
    auto item = gateOn(u"item", FeatureViewKey::RIGHT_ICON_ITEM);
    open({}, {15});
    auto copy = copyAfterItsFlight();
    ASSERT_TRUE(copy);
    // The HUD's point is turned into the game stage's coordinates by taking off that stage's
    // offset.
    EXPECT_EQ(copy->x(), 700 - game::common::CommonNew::gameStageX());
    EXPECT_EQ(copy->y(), 580 - game::common::CommonNew::gameStageY());
    // The 100 x 40 element at the HUD scale of 0.5 gives 50 x 20.
    EXPECT_EQ(copy->width(), 50);
    EXPECT_EQ(copy->height(), 20);
    // The layout's gameScale of 19 is the id the HUD is asked for, and it is asked once.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"getBottomPointById:19|false"}));
}

TEST_F(FeatureMovieManagerTest, CheckMovieCallsBackUnlessAMovieIsDue) {
    // No gate is made in this test, so checkMovie is judged on the states, the settings and the
    // seen marks alone.
    open({2}, {61});  // exchange shown, church activated
    FeatureStore::mark(FeatureStore::FEATURE_MOVIE, u"bottom_icon_guild");
    struct Case {
        const char16_t* key;
        bool calledBack;
    };
    for (const Case& c : {Case{u"bottom_icon_exchange", true},  // SHOW
                          Case{u"bottom_icon_church", false},   // due
                          Case{u"building_church", true},       // no setting
                          Case{u"bottom_icon_inn", true},       // no movie
                          Case{u"bottom_icon_guild", true},     // seen
                          Case{u"blessTab", true}}) {           // a tab
        SCOPED_TRACE(rt::String(c.key).toUtf8());
        bool called = false;
        // The callback has to run within the call, as the result is read right after it. It is
        // held back just for the church icon, which is activated, has a movie and has not been
        // seen.
        movies()->checkMovie(c.key, [&] { called = true; });
        EXPECT_EQ(called, c.calledBack);
    }
}

TEST_F(FeatureMovieManagerTest, ATabNeverWaitsForAMovie) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        rt::Singletons::reset();
        SetUp();
        game::common::CommonNew::debug() = debug;
        auto bless = gateOn(u"blessTab", u"blessTab");
        open({}, {61});
        EXPECT_EQ(state(u"blessTab"), FeatureManager::FEATURE);
        // Read before the clock moves: the tab is visible as soon as the lists are applied,
        // although its state is FEATURE and its layout entry asks for a movie.
        EXPECT_TRUE(bless->visible());
        advance(200 + kMovieMs + kFramesMs);
        EXPECT_FALSE(queued(u"blessTab"));
        EXPECT_TRUE(bless->visible());
    }
}

TEST_F(FeatureMovieManagerTest, ARestartInTheMiddleOfAMovieLeavesNothingRunning) {
    auto church = gateOn(u"church", FeatureViewKey::BOTTOM_ICON_CHURCH);
    open({}, {61});
    // 3000 ms into the movie, once the review wait is taken off. The flight runs from 2500 to 4500
    // ms, so the reset hits a tween that is still moving.
    advance(200 + 1000 + 1500 + 500);  // in flight
    ASSERT_TRUE(playing());
    movies()->reviewFeatureView();  // and a review pending
    std::weak_ptr<FeatureMovieManager> gone = movies().shared();
    rt::Singletons::reset();
    // A timer or tween that still owned the manager would keep it alive past the reset.
    EXPECT_TRUE(gone.expired());
    SetUp();
    // Longer than the 3500 ms the movie had left and the pending review, so any leftover callback
    // would come due here and show up among the loop's errors.
    advance(10000);
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
