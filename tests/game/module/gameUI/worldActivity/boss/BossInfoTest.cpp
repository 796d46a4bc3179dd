// The boss widget of the HUD on the manual clock: the reported hits' queue (what is queued, what
// is dropped, the hand-over when a hit kills the boss, the roll only in the boss harbour), the
// count-down and its announcements, the life line, the stage gift and the teardown.
#include "game/module/gameUI/worldActivity/boss/BossInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "game/display/GameTextField.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenMax.h"
#include "rt/Stage.h"

namespace {

using game::module::gameUI::worldActivity::boss::BossInfo;

// Listens on the "main" channel for the whole of each test and collects the times a widget
// announces, in order. The widgets are made by the tests themselves, mostly after the state they
// should find is set.
class BossInfoTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // The listener is filed under a key made from this fixture and a name, so TearDown can
        // remove it without keeping the function object.
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
            BossInfo::CD_UPDATE, rt::ListenerId::key(this, u"cd"), [this](rt::Event& e) {
                announced.push_back(rt::toNumber(static_cast<game::mvc::control::MvcEvent&>(e).data));
            });
    }
    void TearDown() override {
        // The channel is shared and outlives the fixture, and the listener holds a pointer to the
        // fixture. Left in place, it would write into a destroyed object at the next announcement.
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->removeEventListener(BossInfo::CD_UPDATE,
                                                                                          rt::ListenerId::key(this, u"cd"));
        BossFixture::TearDown();
    }
    // Asks the shared timer for the widget's key, so it can be answered even after the widget is
    // gone.
    static bool ticking() { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(BossInfo::TIMER_KEY); }
    std::vector<double> announced;
};

TEST_F(BossInfoTest, ReportedHitsQueueOnlyWhatTheShownLifeAllows) {
    struct Case {
        const char* name;
        double life;          // the shown life when the report comes
        const char* report;
        bool bossHarbour;     // the hits roll (one at a time) only there
        std::size_t queued;   // right after the report
        double shownLife;     // right after the report
        std::vector<std::string> hud;
    };
    // "1000|100|200" means life 900 after the first hit and 700 after the second. A hit is kept if
    // its result is not above the shown life: at 900 both stay, at 850 the 900 is dropped and 700
    // shows at once. At 1000 the first already shows 900 while it still counts as queued, because
    // it is rolling. In the last row 1000 less 400 and 600 reaches 0, which hands over to the
    // battle panel.
    const std::vector<Case> table = {
        {"both hits at 900", 900, "1000|100|200", true, 2, 900, {}},
        {"both hits at 1000", 1000, "1000|100|200", true, 2, 900, {}},
        {"only the second at 850", 850, "1000|100|200", true, 1, 700, {}},
        {"a part that is not a number ends the report", 1000, "1000|100|x|200", true, 1, 900, {}},
        {"a first part that is not a number: nothing", 1000, "x|100", true, 0, 1000, {}},
        {"an empty report: nothing", 1000, "", true, 0, 1000, {}},
        {"outside the boss harbour the queue runs at once", 1000, "1000|100|200", false, 0, 700, {}},
        {"a hit to zero hands over to the battle panel", 1000, "1000|400|600", false, 0, 0,
         {"setBossBattleDisplay:false|true"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // 28 is the harbour boss() gives its boss, so the hits roll there and run through at once
        // in harbour 5.
        inHarbour(c.bossHarbour ? 28 : 5);
        auto info = rt::make<BossInfo>();
        stage()->addChild(info);
        auto b = boss(c.life);
        battle()->bossVO(b);
        // Setting the boss may already have reached the HUD, so the log is cleared to hold the
        // report's calls alone.
        hud->calls.clear();
        info->addLifeText(rt::String::fromUtf8(c.report));
        EXPECT_EQ(info->queued(), c.queued);
        EXPECT_EQ(b->life, c.shownLife);
        EXPECT_EQ(hud->calls, c.hud);
        // Long enough for both rolls one after the other, after which the queue must be empty
        // whatever the row.
        advance(2000);  // every roll ends
        EXPECT_EQ(info->queued(), 0u);
        EXPECT_TRUE(info->lifeMovieComplete());
    }
}

TEST_F(BossInfoTest, AHitAboveNewerDataIsDroppedAndTheShareFollowsTheShownHit) {
    inHarbour(28);
    auto info = rt::make<BossInfo>();
    stage()->addChild(info);
    auto b = boss(1000);
    battle()->bossVO(b);
    info->addLifeText(u"1000|100|200");
    // The first hit shows at once: 900 of 1000 is 90 percent, and the bar stands on the frame of
    // the same number.
    EXPECT_EQ(info->numLife(), 90);
    EXPECT_EQ(info->lifeBar->currentFrame(), 90);
    // Written straight into the boss while the second hit, with a result of 700, still waits. When
    // its turn comes, 700 is above 650 and would give the boss life back, so it has to go.
    b->life = 650;  // newer data shows less while the first number rolls
    advance(2000);
    EXPECT_EQ(b->life, 650) << "the stale hit (700) is dropped";
    EXPECT_EQ(info->queued(), 0u);
}

TEST_F(BossInfoTest, TheCountDownAnnouncesEachSecondAndEndsTheBossInPlace) {
    inHarbour(28);
    featureShown(true);
    gameFor(3000);
    auto info = rt::make<BossInfo>();
    stage()->addChild(info);
    auto b = boss(500);
    battle()->bossVO(b);
    EXPECT_TRUE(ticking());
    EXPECT_EQ(info->bossLeftTime(), 3000);
    int changes = 0;
    // Added after the boss was set, so that assignment is not counted and any change seen later
    // comes from the count-down.
    battle()->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&](rt::Event&) { ++changes; });
    advance(1000);
    advance(1000);
    // Starting from 3000, the two ticks leave 2000 and 1000; the third brings the 0 that ends the
    // boss.
    EXPECT_EQ(announced, (std::vector<double>{2000, 1000}));
    advance(1000);
    EXPECT_EQ(announced.back(), 0);
    // b is the object given to the model before the count began, so seeing 0 here means that the
    // end was written into it and no new boss was set.
    EXPECT_EQ(b->life, 0) << "written in place";
    EXPECT_EQ(b->left_seconds, 0u);
    EXPECT_EQ(changes, 0) << "no binding fires";
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(info->timeText->text().isEmpty());
}

TEST_F(BossInfoTest, TheTimeTurnsRedBelowTenMinutes) {
    struct Case {
        double ms;
        bool red;
    };
    // Ten minutes exactly is not red, one millisecond less is, and the hour at the end shows that
    // red does not carry over from the row before.
    for (const Case& c : {Case{600000, false}, Case{599999, true}, Case{3600000, false}}) {
        SCOPED_TRACE(c.ms);
        gameFor(c.ms);
        auto info = rt::make<BossInfo>();
        battle()->bossVO(boss(500));
        EXPECT_EQ(info->timeText->htmlText().indexOf(u"ff1e00") >= 0, c.red);
        // Clears the boss, so the next row's widget is made with none current and writes its time
        // when its own boss arrives.
        battle()->bossVO(nullptr);
    }
}

TEST_F(BossInfoTest, TheLifeLineAndTheBarFrame) {
    struct Case {
        double life;
        std::uint32_t total;
        double share;
        int frame;
        const char* colour;
    };
    // The share is cut to one decimal and not rounded: 2 of 3 gives 66.6, not 66.7. The frame
    // drops the rest of the fraction and stays within 1 to 100, so a share of 0 stands on frame 1
    // and 200 percent on frame 100. A total of 0 counts as a share of 0. Red begins below 10
    // percent: 9.9 is red and 10 is green.
    const std::vector<Case> table = {
        {1, 3, 33.3, 33, "5ce44e"}, {2, 3, 66.6, 66, "5ce44e"}, {99, 1000, 9.9, 9, "ff1e00"},
        {100, 1000, 10, 10, "5ce44e"}, {5, 0, 0, 1, "ff1e00"}, {0, 1000, 0, 1, "ff1e00"}, {2000, 1000, 200, 100, "5ce44e"},
    };
    auto info = rt::make<BossInfo>();
    for (const Case& c : table) {
        SCOPED_TRACE(c.life);
        battle()->bossVO(boss(c.life, c.total));
        EXPECT_DOUBLE_EQ(info->numLife(), c.share);
        EXPECT_EQ(info->lifeBar->currentFrame(), c.frame);
        const std::string line = info->getNumLife().toUtf8();
        // The label and a line break must open the line, with the coloured share after them.
        EXPECT_EQ(line.rfind("[2501034]<br>", 0), 0u) << line;
        EXPECT_NE(line.find(c.colour), std::string::npos) << line;
    }
}

TEST_F(BossInfoTest, TheGiftShowsTheLowestClaimableStage) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint32_t, bool>> stages;  // in map order
        bool gameKnown;
        bool shown;
        std::uint32_t kept;  // the stage looked at last (0: none)
    };
    // The stages are listed out of order on purpose. In the first row 3 comes first, yet 2 is the
    // lowest that can be taken. In the second none can be taken, and the stage kept is 2, the
    // highest number, although 1 is last in the map.
    const std::vector<Case> table = {
        {"several claimable: the lowest", {{3, true}, {1, false}, {2, true}, {4, true}}, true, true, 2},
        {"none claimable: the last stays", {{2, false}, {1, false}}, true, false, 2},
        {"no game id: none claimable", {{1, true}}, false, false, 1},
        {"no stages", {}, true, false, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // With neither a boss world game nor a game list, the game id can come from the current
        // boss alone, so the row's gameKnown decides whether there is one.
        main()->bossWorldGameSimpleVO(nullptr);
        main()->worldGameHashMap(nullptr);
        auto info = rt::make<BossInfo>();
        auto current = boss(500);
        current->game_id = c.gameKnown ? 9 : 0;
        battle()->bossVO(current);
        // The answer is a boss object of its own, apart from the current one: the stages are read
        // from it, while the game id is set on the current boss.
        auto value = boss(500);
        for (const auto& [n, take] : c.stages) value->stages->add(rt::Value(stageOf(n, take, "gift")));
        info->showBossStageBtn(value);
        EXPECT_EQ(info->giftShown(), c.shown);
        EXPECT_EQ(info->bossStageSimpleVO() ? info->bossStageSimpleVO()->stage : 0u, c.kept);
    }
}

// The claimable gift pulses (glow and tint in the gift's gold, a bob of 5 up and back); a second
// claimable answer replaces the pulse without moving the bob off its place; none claimable stops
// it at rest; the widget going takes its tweens along.
TEST_F(BossInfoTest, TheClaimableGiftPulsesInPlace) {
    main()->bossWorldGameSimpleVO(nullptr);
    main()->worldGameHashMap(nullptr);
    auto current = boss(500);
    current->game_id = 9;
    battle()->bossVO(current);
    auto claimable = boss(500);
    claimable->stages->add(rt::Value(stageOf(1, true, "gift")));
    auto none = boss(500);
    // Declared outside the block so that the gift outlives the widget and can still be asked for
    // its tweens at the end.
    rt::Ref<rt::DisplayObject> gift;
    double rest = 0;
    {
        auto info = rt::make<BossInfo>();
        gift = info->stageGift;
        ASSERT_TRUE(gift);
        rest = gift->y();
        // Finds the gift's first glow filter, or null when it has none, because the list may hold
        // other filters as well.
        const auto glow = [&]() -> rt::Ref<rt::GlowFilter> {
            for (const auto& f : gift->filterList())
                if (auto g = rt::as<rt::GlowFilter>(f)) return g;
            return nullptr;
        };
        info->showBossStageBtn(claimable);
        // Half of the way up, as the bob takes 1000 ms to its top. The gift must therefore stand
        // strictly between its rest and 5 above it, with glow and tint on their way.
        advance(500);
        ASSERT_TRUE(glow());
        EXPECT_EQ(glow()->color, 0xFFCC00u);
        EXPECT_GT(glow()->alpha, 0);
        EXPECT_GT(glow()->blurX, 0);
        EXPECT_LE(glow()->blurX, 5);
        EXPECT_FALSE(gift->colorTransform().isIdentity()) << "the tint";
        EXPECT_LT(gift->y(), rest);
        EXPECT_GT(gift->y(), rest - 5);

        struct Step {
            const char* name;
            double before;                           // ms on the clock first
            rt::Ref<game::vo::boss::BossVO> answer;  // then this answer (null: none)
            double after;                            // then ms again
            double y;                                // where the gift stands
        };
        // The clock runs on from the 500 ms above: 500 more reach the top, 1000 more lead back to
        // rest. The second answer comes halfway up the next bob. If it took the height of that
        // moment for the new rest, the following top would lie above rest - 5.
        const std::vector<Step> steps = {
            {"the bob's top", 0, nullptr, 500, rest - 5},
            {"and back", 0, nullptr, 1000, rest},
            {"a second answer halfway up restarts at rest", 500, claimable, 0, rest},
            {"its top is the same", 0, nullptr, 1000, rest - 5},
            {"none claimable: at rest", 0, none, 0, rest},
            {"and it stays", 0, nullptr, 2500, rest},
        };
        for (const Step& k : steps) {
            SCOPED_TRACE(k.name);
            advance(k.before);
            if (k.answer) info->showBossStageBtn(k.answer);
            advance(k.after);
            // Compared with a small tolerance, since the tweened position is a floating-point
            // result.
            EXPECT_NEAR(gift->y(), k.y, 1e-6);
        }
        // Starts the pulse again, so that a tween is really running when the widget goes and the
        // check after the block has something to prove.
        info->showBossStageBtn(claimable);
        advance(300);
        EXPECT_TRUE(rt::tween::TweenMax::isTweening(gift));
    }
    EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(gift).empty()) << "the widget took its tweens";
}

// A hover glows the gift at once in FCFF00; leaving sets the same glow transparent.
TEST_F(BossInfoTest, AHoverGlowsTheGift) {
    auto info = rt::make<BossInfo>();
    ASSERT_TRUE(info->stageGift);
    struct Case {
        const char16_t* event;
        double alpha;
    };
    // The widget is given no boss here; the hover works on the gift alone. The second event must
    // find the filter of the first, so the list stays at one while its alpha falls to 0.
    for (const Case& c : {Case{rt::MouseEvent::MOUSE_OVER, 1}, Case{rt::MouseEvent::MOUSE_OUT, 0}}) {
        info->stageGift->dispatchEvent(rt::make<rt::MouseEvent>(c.event));
        ASSERT_EQ(info->stageGift->filterList().size(), 1u);
        const auto g = rt::as<rt::GlowFilter>(info->stageGift->filterList()[0]);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->color, 0xFCFF00u);
        EXPECT_DOUBLE_EQ(g->alpha, c.alpha);
        EXPECT_DOUBLE_EQ(g->blurX, 5);
        EXPECT_DOUBLE_EQ(g->strength, 3);
        EXPECT_EQ(g->quality, rt::BitmapFilterQuality::HIGH);
    }
}

TEST_F(BossInfoTest, TheSetterZeroesTheCountAndTeardownLeavesNoTimer) {
    gameFor(5000);
    {
        auto info = rt::make<BossInfo>();
        battle()->bossVO(boss(500));
        EXPECT_TRUE(ticking());
        // The value passed is not kept: the setter ends the count whatever it is given, as the 0
        // read back shows.
        info->bossLeftTime(1234);
        EXPECT_EQ(info->bossLeftTime(), 0);
        // The feature gating keeps the last view of its key; the HUD going lets go of it.
        game::module::feature::FeatureMovieManager::getInstance()->setFeatureMc(u"boss_battle", nullptr);
    }
    EXPECT_FALSE(ticking()) << "the widget took its timer key with it";
    // The world game still has its 5 seconds, since the clock has not moved. A binding left behind
    // would react to this boss and take the timer key again.
    battle()->bossVO(boss(400));  // the binding went with the widget
    EXPECT_FALSE(ticking());
}

}  // namespace
