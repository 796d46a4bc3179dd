// Tweens on the manual clock: timing, callbacks, overwrite, kills, repeats and targets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using namespace rt::tween;

namespace {

// Frames come every 50 ms (20 fps).
class TweenTest : public ManualClockFixture {
protected:
    // The start position is set before a tween exists, so the tween reads it as its starting
    // value.
    Ref<Sprite> sprite(double x = 0) {
        Ref<Sprite> s = make<Sprite>();
        s->setX(x);
        return s;
    }
};

TEST_F(TweenTest, ToMovesByElapsedTimeAndCompletesOnce) {
    Ref<Sprite> s = sprite();
    int completes = 0, events = 0;
    Ref<Object> eventTarget;
    Ref<TweenMax> t = TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone},
                                          {u"onComplete", [&] { ++completes; }}});
    t->addEventListener(Event::COMPLETE, [&](Event& e) {
        ++events;
        // The target is fetched inside the listener because a finished tween lets go of it; asking
        // the tween afterwards would give null.
        eventTarget = e.targetAs<TweenLite>()->target();
    });
    advance(500);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    EXPECT_TRUE(TweenMax::isTweening(s));
    advance(500);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    // A further second after the end shows that neither the callback nor the listener runs again.
    advance(1000);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(eventTarget.get(), s.get());
    EXPECT_FALSE(TweenMax::isTweening(s));
    EXPECT_TRUE(TweenMax::getTweensOf(s).empty());
}

TEST_F(TweenTest, DefaultEaseIsQuadEaseOut) {
    Ref<Sprite> s = sprite();
    TweenLite::to(s, 1, {{u"x", 100}});
    advance(500);
    // Quadratic ease-out at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way, where a linear ease
    // would give 50.
    EXPECT_DOUBLE_EQ(s->x(), 75);
}

TEST_F(TweenTest, CustomEaseFunctionIsCalledWithTimeAndDuration) {
    Ref<Sprite> s = sprite();
    TweenVars v{{u"x", 100}};
    // The arguments are elapsed time, start, change and duration. After 1 s of 2 the curve gives
    // (1 / 2)^2 = 0.25, hence an x of 25.
    v.ease = Ease([](double t, double b, double c, double d) { return b + c * (t / d) * (t / d); });
    TweenMax::to(s, 2, v);
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), 25);
}

TEST_F(TweenTest, ZeroDurationAppliesAndCompletesInsideTheCall) {
    Ref<Sprite> s = sprite();
    // Both callbacks draw from one counter, so the values 1 and 2 record which ran first as well
    // as that each ran.
    int order = 0, started = 0, completed = 0;
    TweenMax::to(s, 0, {{u"x", 40}, {u"alpha", 0.5},
                        {u"onStart", [&] { started = ++order; }},
                        {u"onComplete", [&] { completed = ++order; }}});
    EXPECT_DOUBLE_EQ(s->x(), 40);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(TweenMax::getTweensOf(s).empty());
}

TEST_F(TweenTest, DelayHoldsTheStartAndZeroLengthDelayedTweensActAsTimers) {
    Ref<Sprite> s = sprite();
    int starts = 0, fired = 0;
    TweenMax::to(s, 1, {{u"x", 100}, {u"delay", 0.5}, {u"ease", Linear::easeNone},
                        {u"onStart", [&] { ++starts; }}});
    // The empty target has nothing to tween, so all that is left is the delay and the callback,
    // which fires on the frame at 300 ms.
    TweenMax::to(make<DynObject>(), 0, {{u"delay", 0.3}, {u"onComplete", [&] { ++fired; }}});
    advance(250);
    EXPECT_EQ(fired, 0);
    advance(50);
    EXPECT_EQ(fired, 1);
    advance(200);  // 500 ms: the tween starts
    EXPECT_DOUBLE_EQ(s->x(), 0);
    // At exactly 500 ms the delay is used up but no tween time has passed yet. onStart waits for
    // the first frame that moves the tween beyond its zero point.
    EXPECT_EQ(starts, 0);
    advance(500);
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(s->x(), 50);
}

TEST_F(TweenTest, RelativeValues) {
    // A plain number is an absolute end, while a numeric string is an offset from the current 100:
    // "-5" gives 95 and "0" changes nothing. Text that is not a number, and a boolean, leave the
    // property where it was.
    struct Case {
        Value end;
        double expected;
    } cases[] = {{u"+=10", 110}, {u"-=10", 90}, {u"-5", 95}, {u"0", 100}, {7, 7}, {u"abc", 100}, {true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.end).toUtf8());
        Ref<Sprite> s = sprite(100);
        TweenMax::to(s, 0, {{u"x", c.end}});
        EXPECT_DOUBLE_EQ(s->x(), c.expected);
    }
}

TEST_F(TweenTest, YoyoAndRepeatCounts) {
    struct Case {
        int repeat;
        bool yoyo;
        double repeatDelay;
        double endX;       // after everything
        double doneAtMs;   // when onComplete runs
    } cases[] = {
        {1, true, 0, 0, 2000},     // an odd count with yoyo ends at the start
        {2, true, 0, 100, 3000},
        {3, false, 0, 100, 4000},
        {1, false, 0.5, 100, 2500},
    };
    // The whole run lasts repeat + 1 cycles plus one repeatDelay before each repeat. In the last
    // case that is 2 * 1 s + 0.5 s = 2500 ms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat);
        Ref<Sprite> s = sprite();
        int done = 0;
        double doneAt = -1;
        TweenMax::to(s, 1, {{u"x", 100}, {u"repeat", c.repeat}, {u"yoyo", c.yoyo},
                            {u"repeatDelay", c.repeatDelay}, {u"ease", Linear::easeNone},
                            {u"onComplete", [&] { ++done; doneAt = now(); }}});
        double start = now();
        // Stops one 50 ms frame short of the expected end, so a completion that came early would
        // be caught.
        advance(c.doneAtMs - 50);
        EXPECT_EQ(done, 0);
        advance(2000);
        EXPECT_EQ(done, 1);
        EXPECT_DOUBLE_EQ(doneAt - start, c.doneAtMs);
        EXPECT_DOUBLE_EQ(s->x(), c.endX);
    }
}

TEST_F(TweenTest, YoyoGoesBackOnOddCyclesAndRepeatMinusOneNeverEnds) {
    Ref<Sprite> s = sprite();
    int done = 0;
    TweenMax::to(s, 1, {{u"x", 100}, {u"repeat", -1}, {u"yoyo", true}, {u"ease", Linear::easeNone},
                        {u"onComplete", [&] { ++done; }}});
    advance(1250);
    // The first cycle ends at 100 after 1 s. The second runs backwards, and 250 ms into it x has
    // come down by a quarter.
    EXPECT_DOUBLE_EQ(s->x(), 75);
    advance(100000);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(TweenMax::isTweening(s));
}

TEST_F(TweenTest, NewTweenTakesOverAPropertyAndTheOldOnCompleteNeverRuns) {
    Ref<Sprite> s = sprite();
    int oldDone = 0, newDone = 0;
    Ref<TweenMax> old = TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone},
                                            {u"onComplete", [&] { ++oldDone; }}});
    // The listener and the callback raise the same counter, so the later check for 0 covers both
    // ways of hearing about completion.
    old->addEventListener(Event::COMPLETE, [&](Event&) { ++oldDone; });
    advance(500);
    TweenMax::to(s, 1, {{u"x", 0}, {u"ease", Linear::easeNone}, {u"onComplete", [&] { ++newDone; }}});
    // On the next frame the old one still moves to 55, then the new one starts from there.
    advance(550);
    // The new tween counts its time from its creation at 500 ms, so at 1050 ms it is 0.55 through,
    // although its start value of 55 was read one frame in. From 55 towards 0 that leaves 55 *
    // 0.45 = 24.75.
    EXPECT_NEAR(s->x(), 55 * (1 - 0.55), 1e-9);
    advance(2000);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_DOUBLE_EQ(s->x(), 0);
    // x was the old tween's single property, so losing it leaves nothing to run and the whole
    // tween is killed.
    EXPECT_TRUE(old->killed());
}

TEST_F(TweenTest, PartialOverwriteKeepsTheRestRunning) {
    Ref<Sprite> s = sprite();
    int oldDone = 0;
    TweenMax::to(s, 1, {{u"x", 100}, {u"y", 100}, {u"onComplete", [&] { ++oldDone; }}});
    advance(500);
    // Having no length, this one takes x over inside the call. The old tween loses x but keeps y,
    // so it still completes, and x must stay at -10 rather than be written again.
    TweenMax::to(s, 0, {{u"x", -10}});
    advance(1000);
    EXPECT_EQ(oldDone, 1);
    EXPECT_DOUBLE_EQ(s->x(), -10);
    EXPECT_DOUBLE_EQ(s->y(), 100);
}

TEST_F(TweenTest, OverwriteModes) {
    // An undefined overwrite is left out of the vars, so that case tests the default mode. It also
    // shows that autoAlpha and alpha count as the same property for the takeover, though their
    // names differ.
    struct Case {
        const char* name;
        Value overwrite;
        bool pluginOverlap;  // the old tween uses autoAlpha, the new one alpha
        int oldCompletes;
    } cases[] = {
        {"auto", Value(2), false, 0},
        {"auto across autoAlpha and alpha", Value(), true, 0},
        {"none", Value(false), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Sprite> s = sprite();
        int oldDone = 0;
        TweenMax::to(s, 1, {{c.pluginOverlap ? u"autoAlpha" : u"alpha", 0}, {u"onComplete", [&] { ++oldDone; }}});
        advance(200);
        // The delay makes the new tween start at about 300 ms, when the old one is still under
        // way, so the takeover has to happen at the start of the new tween and not just at its
        // creation.
        TweenVars v{{u"alpha", 1}, {u"delay", 0.1}};
        if (!c.overwrite.isUndefined()) v.set(u"overwrite", c.overwrite);
        TweenMax::to(s, 0.5, v);
        advance(2000);
        EXPECT_EQ(oldDone, c.oldCompletes);
    }
}

TEST_F(TweenTest, OverwriteAllImmediatelyKillsEveryTweenOfTheTarget) {
    Ref<Sprite> s = sprite();
    int oldDone = 0;
    TweenMax::to(s, 1, {{u"y", 100}, {u"onComplete", [&] { ++oldDone; }}});
    // The two tweens share no property, so a takeover by property would leave the y tween alone.
    // Setting overwrite to true kills it whole, and y staying at 0 shows that it never got to
    // move.
    TweenMax::to(s, 1, {{u"x", 100}, {u"overwrite", true}});
    advance(2000);
    EXPECT_EQ(oldDone, 0);
    EXPECT_DOUBLE_EQ(s->y(), 0);
    EXPECT_DOUBLE_EQ(s->x(), 100);
}

TEST_F(TweenTest, WaitingTweensAreNotTakenOver) {
    Ref<Sprite> s = sprite();
    int done = 0;
    TweenMax::to(s, 0.5, {{u"alpha", 1}, {u"delay", 1}, {u"onComplete", [&] { ++done; }}});
    // This one is over by 200 ms while the first still waits for its 1 s delay. Only tweens
    // already under way lose properties, so the first later runs in full and brings alpha back to
    // 1.
    TweenMax::to(s, 0.2, {{u"alpha", 0}});
    advance(3000);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(s->alpha(), 1);
}

TEST_F(TweenTest, KillTweensOfWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Ref<Sprite> s = sprite();
        int done = 0;
        TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone}, {u"onComplete", [&] { ++done; }}});
        TweenMax::to(s, 1, {{u"y", 100}, {u"delay", 2}});
        advance(500);
        // The kill also reaches the y tween that is still in its delay. When completing, that one
        // jumps to its end value too, so y becomes 100 without its delay having passed. Without
        // completing, x stays at the 50 it had reached. The counter belongs to the x tween alone.
        TweenMax::killTweensOf(s, complete);
        advance(5000);
        EXPECT_EQ(done, complete ? 1 : 0);
        EXPECT_DOUBLE_EQ(s->x(), complete ? 100 : 50);
        EXPECT_DOUBLE_EQ(s->y(), complete ? 100 : 0);
        EXPECT_TRUE(TweenMax::getTweensOf(s).empty());
    }
}

TEST_F(TweenTest, KillChildTweensOfLeavesTheContainerItself) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Ref<Sprite> box = make<Sprite>(), child = make<Sprite>(), grandchild = make<Sprite>();
        Ref<Sprite> outsider = make<Sprite>();
        box->addChild(child);
        child->addChild(grandchild);
        TweenMax::to(box, 1, {{u"x", 100}});
        TweenMax::to(child, 1, {{u"x", 100}});
        TweenMax::to(grandchild, 1, {{u"x", 100}});
        TweenMax::to(outsider, 1, {{u"x", 100}});
        advance(100);
        // The kill goes down through the whole display tree below box, so the grandchild is hit as
        // well. The tween of box itself and that of a sprite outside the tree go on.
        TweenMax::killChildTweensOf(box, complete);
        EXPECT_EQ(TweenMax::getTweensOf(box).size(), 1u);
        EXPECT_TRUE(TweenMax::getTweensOf(child).empty());
        EXPECT_TRUE(TweenMax::getTweensOf(grandchild).empty());
        EXPECT_EQ(TweenMax::getTweensOf(outsider).size(), 1u);
        // Only 100 ms of the 1 s have passed, so x can be exactly 100 here just when the kill
        // completed the tween.
        EXPECT_EQ(grandchild->x() == 100, complete);
        advance(2000);
        EXPECT_DOUBLE_EQ(box->x(), 100);
        EXPECT_EQ(child->x() == 100, complete);
    }
}

TEST_F(TweenTest, TweenKeepsRunningWhenItsTargetLeavesTheStage) {
    Ref<Sprite> s = sprite();
    Stage::getInstance()->addChild(s);
    int done = 0;
    TweenMax::to(s, 1, {{u"x", 100}, {u"onComplete", [&] { ++done; }}});
    advance(300);
    // The tween is driven by the clock and holds its own reference to the target, so leaving the
    // display list neither stops nor shortens it.
    Stage::getInstance()->removeChild(s);
    EXPECT_FALSE(s->stage());
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DepthRotationOfASpriteIsTweenable) {
    Ref<Sprite> s = sprite();
    TweenMax::to(s, 1, {{u"rotationY", 90}, {u"ease", Linear::easeNone}});
    advance(500);
    EXPECT_DOUBLE_EQ(s->rotationY(), 45);
    advance(500);
    EXPECT_DOUBLE_EQ(s->rotationY(), 90);
    // Turning about the y axis is kept apart from the flat rotation, which must not pick up any
    // part of the 90 degrees.
    EXPECT_DOUBLE_EQ(s->rotation(), 0);
}

TEST_F(TweenTest, PlainDynObjectTarget) {
    Ref<DynObject> o = make<DynObject>(std::initializer_list<std::pair<String, Value>>{{u"score", 10}});
    int updates = 0;
    TweenMax::to(o, 1, {{u"score", 110}, {u"fresh", 50}, {u"ease", Linear::easeNone},
                        {u"onUpdate", [&] { ++updates; }}});
    advance(500);
    EXPECT_DOUBLE_EQ(o->getNumber(u"score"), 60);
    EXPECT_DOUBLE_EQ(o->getNumber(u"fresh"), 25);  // an absent member starts at 0
    advance(500);
    EXPECT_DOUBLE_EQ(o->getNumber(u"score"), 110);
    // One update comes for each 50 ms frame of the second, the final frame included: 1000 / 50 =
    // 20.
    EXPECT_EQ(updates, 20);
}

TEST_F(TweenTest, VarsFromAPlainObjectWithFunctions) {
    Ref<Sprite> s = sprite();
    std::vector<Value> got;
    auto vars = make<DynObject>(std::initializer_list<std::pair<String, Value>>{
        {u"x", 30},
        {u"onComplete", makeFunction([&](const std::vector<Value>& a) { got = a; })},
        {u"onCompleteParams", make<Array>(std::initializer_list<Value>{1, u"two"})}});
    // The conversion sorts the object's members: functions become callbacks, the params array
    // becomes the callback's argument list, and x is left as a property to tween. Zero length
    // makes the callback run before the call returns, so got is already filled.
    TweenMax::to(s, 0, TweenVars(vars));
    EXPECT_DOUBLE_EQ(s->x(), 30);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(toString(got[1]), u"two");
}

TEST_F(TweenTest, CompletedOrKilledTweenReleasesItsTarget) {
    for (bool kill : {false, true}) {
        // A weak pointer watches the object without keeping it alive. The inner block drops the
        // test's own reference, so from there on the tween is the sole owner.
        std::weak_ptr<Object> watch;
        Ref<TweenMax> t;
        {
            Ref<DynObject> o = make<DynObject>();
            watch = o.shared();
            t = TweenMax::to(o, 1, {{u"v", 1}});
        }
        advance(100);
        EXPECT_FALSE(watch.expired());  // held while it runs
        if (kill) t->kill();
        else advance(1000);
        // The test still holds the tween in t, so the target can have gone only because the tween
        // itself gave up its reference.
        EXPECT_TRUE(watch.expired());
        EXPECT_FALSE(t->target());
    }
}

TEST_F(TweenTest, ATargetHeldByItsTweenAloneLivesThroughItsOnComplete) {
    std::weak_ptr<Object> watch;
    bool aliveInCallback = false;
    {
        Ref<DynObject> o = make<DynObject>();
        watch = o.shared();
        // The callback looks at the weak pointer and holds no strong reference to the object;
        // capturing o instead would keep the target alive and make the check meaningless.
        TweenMax::to(o, 0.5, {{u"v", 1}, {u"onComplete", [&] { aliveInCallback = !watch.expired(); }}});
    }
    advance(600);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(watch.expired()) << "released after its callbacks";
}

TEST_F(TweenTest, UseFramesCountsFrames) {
    Ref<Sprite> s = sprite();
    // With useFrames the duration counts frames instead of seconds, so 10 means ten frames of 50
    // ms, or 500 ms in all.
    TweenMax::to(s, 10, {{u"x", 100}, {u"useFrames", true}, {u"ease", Linear::easeNone}});
    advance(250);  // 5 frames
    EXPECT_DOUBLE_EQ(s->x(), 50);
    advance(250);
    EXPECT_DOUBLE_EQ(s->x(), 100);
}

TEST_F(TweenTest, PauseResumeReverseRestart) {
    Ref<Sprite> s = sprite();
    int done = 0, back = 0;
    Ref<TweenMax> t = TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone},
                                          {u"onComplete", [&] { ++done; }},
                                          {u"onReverseComplete", [&] { ++back; }}});
    advance(500);
    t->pause();
    EXPECT_TRUE(t->paused());
    // Time spent paused does not count towards the tween. After the resume it goes on from 500 ms,
    // so 250 ms more bring it to 75.
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    t->resume();
    advance(250);
    EXPECT_DOUBLE_EQ(s->x(), 75);
    t->reverse();
    advance(250);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    // Only 500 ms are needed to get back to the start. Arriving there runs onReverseComplete once
    // and leaves onComplete alone.
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), 0);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(done, 0);
    // Restarting also turns the direction forward again after the reverse, and a tween that has
    // finished can be replayed; each full run calls onComplete once more.
    t->restart();
    advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_EQ(done, 1);
    t->restart();
    advance(1000);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, ProgressAndComplete) {
    Ref<Sprite> s = sprite();
    int done = 0;
    Ref<TweenMax> t = TweenMax::to(s, 2, {{u"x", 100}, {u"ease", Linear::easeNone},
                                          {u"onComplete", [&] { ++done; }}});
    advance(500);
    EXPECT_DOUBLE_EQ(t->progress(), 0.25);
    // Moves the tween's position to 1 s of 2 and renders at once, without waiting for a frame.
    // Time then counts on from there, so another 500 ms make 1.5 / 2, or 75.
    t->setProgress(0.5);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    advance(500);
    EXPECT_DOUBLE_EQ(s->x(), 75);
    t->complete();
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_EQ(done, 1);
    // Completing a finished tween has no effect, so onComplete is not called twice.
    t->complete();
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CompleteEndsAnEndlessTween) {
    Ref<Sprite> s = sprite();
    int done = 0;
    Ref<TweenMax> t = TweenMax::to(s, 1, {{u"y", 10}, {u"yoyo", true}, {u"repeat", -1},
                                          {u"onComplete", [&] { ++done; }}});
    advance(1500);
    // At 1.5 s the yoyo is on its way back. Completing still lands on the end value 10 and not on
    // the start, and it is the one way here for onComplete to run, as the repeats never run out.
    t->complete();
    EXPECT_DOUBLE_EQ(s->y(), 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UpdateToRetargetsWithoutChangingTheEndTime) {
    Ref<Sprite> s = sprite();
    int done = 0;
    double doneAt = 0;
    Ref<TweenMax> t = TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone},
                                          {u"onComplete", [&] { ++done; doneAt = now(); }}});
    advance(500);
    // x stands at 50 with half a second left. The remaining time now covers 50 to 150, which gives
    // 100 after 250 ms, and completion still comes at the original 1000 ms.
    t->updateTo({{u"x", 150}});
    advance(250);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    advance(250);
    EXPECT_DOUBLE_EQ(s->x(), 150);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(doneAt, 1000);

    // Retargeting to where it stands freezes it until the end.
    Ref<Sprite> m = sprite();
    Ref<TweenMax> u = TweenMax::to(m, 1, {{u"x", 100}, {u"ease", Linear::easeNone}});
    advance(500);
    u->updateTo({{u"x", m->x()}});
    advance(250);
    EXPECT_DOUBLE_EQ(m->x(), 50);
}

TEST_F(TweenTest, FromAndFromToRenderTheirStartAtOnce) {
    Ref<Sprite> a = sprite(100), b = sprite(0);
    // The given x is the start and the sprite's current 100 becomes the end. The start is shown
    // straight away even though the tween waits a second, so the sprite does not sit at its end
    // value during the delay.
    TweenMax::from(a, 1, {{u"x", 0}, {u"ease", Linear::easeNone}, {u"delay", 1}});
    EXPECT_DOUBLE_EQ(a->x(), 0);
    TweenMax::fromTo(b, 1, {{u"x", 20}}, {{u"x", 40}, {u"ease", Linear::easeNone}, {u"delay", 1}});
    EXPECT_DOUBLE_EQ(b->x(), 20);
    advance(1500);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    EXPECT_DOUBLE_EQ(b->x(), 30);
    advance(1000);
    EXPECT_DOUBLE_EQ(a->x(), 100);
    EXPECT_DOUBLE_EQ(b->x(), 40);
}

TEST_F(TweenTest, AllToStaggersAndCallsOnCompleteAllOnceAfterTheLast) {
    std::vector<Ref<Object>> targets{sprite(), sprite(), sprite()};
    std::vector<int> order;
    int all = 0;
    auto tweens = TweenMax::allTo(targets, 1, {{u"x", 10}, {u"onComplete", [&] { order.push_back(1); }}},
                                  0.5, [&] { ++all; order.push_back(2); });
    ASSERT_EQ(tweens.size(), 3u);
    // Each delay is the index times the stagger: 0, 0.5 and 1. The tweens therefore end at 1, 1.5
    // and 2 s, and two of them are done at the first check.
    EXPECT_DOUBLE_EQ(tweens[2]->delay(), 1);
    advance(1500);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(all, 0);
    advance(500);
    EXPECT_EQ(all, 1);
    // The last tween's own onComplete comes before the one for the whole group.
    EXPECT_EQ(order, (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(TweenTest, AllFromToOverAnArray) {
    Ref<Sprite> a = sprite(), b = sprite();
    // The number in the middle is not an object that can be tweened. It is skipped without an
    // error, so three elements give two tweens.
    Ref<Array> list = make<Array>(std::initializer_list<Value>{a, Value(3), b});
    auto tweens = TweenMax::allFromTo(list, 1, {{u"alpha", 0}}, {{u"alpha", 1}});
    EXPECT_EQ(tweens.size(), 2u);
    EXPECT_DOUBLE_EQ(a->alpha(), 0);
    advance(1000);
    EXPECT_DOUBLE_EQ(b->alpha(), 1);
}

TEST_F(TweenTest, DelayedCallsAndKillDelayedCallsTo) {
    std::vector<Value> got;
    // The function is kept in a variable because killDelayedCallsTo() finds its calls by that same
    // function object.
    Ref<Function> fn = makeFunction([&](const std::vector<Value>& a) { got = a; });
    TweenMax::delayedCall(1, fn, {Value(7)});
    int lambdaCalls = 0;
    TweenLite::delayedCall(0.5, [&] { ++lambdaCalls; });
    advance(600);
    EXPECT_EQ(lambdaCalls, 1);
    // Called at 600 ms, before the 1 s delay is over, so got must still be empty after the
    // original time has passed.
    TweenMax::killDelayedCallsTo(fn);
    advance(1000);
    EXPECT_TRUE(got.empty());
    // The last argument makes the delay count frames, so the call comes after 2 * 50 = 100 ms. It
    // also shows that the earlier kill does not block new calls of the same function.
    TweenMax::delayedCall(2, fn, {Value(8)}, true);  // frames
    advance(100);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(toNumber(got[0]), 8);
}

TEST_F(TweenTest, GetTweensOfAndIsTweening) {
    Ref<Sprite> s = sprite();
    Ref<TweenMax> waiting = TweenMax::to(s, 1, {{u"x", 5}, {u"delay", 1}});
    EXPECT_EQ(TweenMax::getTweensOf(s).size(), 1u);
    // A tween still in its delay is listed by getTweensOf() but does not count as tweening, and
    // neither does a paused one.
    EXPECT_FALSE(TweenMax::isTweening(s));
    advance(1100);
    EXPECT_TRUE(TweenMax::isTweening(s));
    waiting->pause();
    EXPECT_FALSE(TweenMax::isTweening(s));
}

TEST_F(TweenTest, MissingPropertyOfASealedClassIsAReferenceError) {
    Ref<Sprite> s = sprite();
    // A zero-length tween looks up its properties inside the call, so the error reaches the caller
    // directly. The one-second tween below has no caller to throw to once its frame comes.
    EXPECT_THROW(TweenMax::to(s, 0, {{u"noSuchThing", 1}}), ReferenceError);
    // On a frame it is logged and the tween dropped; the others go on.
    TweenMax::to(s, 1, {{u"noSuchThing", 1}});
    Ref<Sprite> other = sprite();
    TweenMax::to(other, 1, {{u"x", 10}});
    advance(1000);
    EXPECT_FALSE(loopErrors().empty());
    EXPECT_DOUBLE_EQ(other->x(), 10);
    EXPECT_TRUE(TweenMax::getTweensOf(s).empty());
    // A null target is refused at creation whatever the duration, unlike a missing property, which
    // shows up only when the tween starts.
    EXPECT_THROW(TweenMax::to(nullptr, 1, {{u"x", 1}}), ArgumentError);
}

TEST_F(TweenTest, InvalidateReadsTheStartAgain) {
    Ref<Sprite> s = sprite();
    Ref<TweenMax> t = TweenMax::to(s, 1, {{u"x", 100}, {u"ease", Linear::easeNone}});
    advance(1000);
    s->setX(60);
    // Forgets the start value of 0 read on the first run. The replay then goes from 60 to 100 and
    // is at 80 halfway; with the old start it would be at 50.
    t->invalidate();
    t->restart();
    advance(500);
    EXPECT_DOUBLE_EQ(s->x(), 80);
}

TEST_F(TweenTest, CallbackThatKillsItsTweenStopsTheRest) {
    Ref<Sprite> s = sprite();
    int done = 0;
    // Declared ahead of the assignment because onUpdate captures it by reference. The first update
    // comes on a later frame, when t already holds the tween.
    Ref<TweenMax> t;
    t = TweenMax::to(s, 1, {{u"x", 100}, {u"onUpdate", [&] { t->kill(); }}, {u"onComplete", [&] { ++done; }}});
    advance(2000);
    EXPECT_EQ(done, 0);
    // The first update kills the tween from within its own rendering, so x keeps the small step of
    // that frame and the end is never reached.
    EXPECT_LT(s->x(), 100);
}

}  // namespace
