// Timelines: inserts at times, several at once, appends, play and COMPLETE.
#include <gtest/gtest.h>

#include "rt/Sprite.h"
#include "rt/tween/TimelineMax.h"
#include "rt/tween/TweenMax.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using namespace rt::tween;

namespace {

// Runs timelines on the manual clock and reads back start times, positions and completion counts.
// Tween and timeline times are in seconds while advance() takes milliseconds, so a one-second
// child needs advance(1000). A timeline created with paused set stands still until play(), which
// lets a test insert children and check the layout first; one created without it starts counting
// at once.
class TimelineTest : public ManualClockFixture {};

TEST_F(TimelineTest, PausedTimelinePlaysItsInsertsAtTheirTimesAndCompletesOnce) {
    Ref<Sprite> a = make<Sprite>(), b = make<Sprite>();
    int listened = 0, done = 0;
    TweenVars v{{u"paused", true}, {u"onComplete", [&] { ++done; }}};
    v.onCompleteListener = [&](Event&) { ++listened; };
    Ref<TimelineMax> tl = TimelineMax::create(v);
    tl->insert(TweenMax::to(a, 1, {{u"x", 100}, {u"ease", Linear::easeNone}}), 0);
    tl->insert(TweenMax::to(b, 0.5, {{u"x", 10}, {u"ease", Linear::easeNone}}), 1.5);
    // The duration reaches to the end of the latest child: b starts at 1.5 and lasts 0.5, which
    // gives 2.
    EXPECT_DOUBLE_EQ(tl->duration(), 2);
    advance(1000);  // paused: nothing moves
    EXPECT_DOUBLE_EQ(a->x(), 0);
    tl->play();
    advance(500);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    EXPECT_DOUBLE_EQ(b->x(), 0);
    advance(1250);
    // 1750 ms have been played. The child of a ended at 1000 ms and holds 100, while b is 250 ms
    // into its 500 ms, so it stands at half of 10.
    EXPECT_DOUBLE_EQ(a->x(), 100);
    EXPECT_DOUBLE_EQ(b->x(), 5);
    EXPECT_EQ(done, 0);
    advance(250);
    EXPECT_DOUBLE_EQ(b->x(), 10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(listened, 1);
    advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TimelineTest, EmptyTimelineCompletesInsidePlay) {
    int done = 0;
    Ref<TimelineMax> tl = TimelineMax::create({{u"paused", true}});
    tl->addEventListener(Event::COMPLETE, [&](Event&) { ++done; });
    tl->play();
    EXPECT_EQ(done, 1);
    // One made running completes on the next frame.
    Ref<TimelineLite> running = TimelineLite::create({{u"onComplete", [&] { ++done; }}});
    EXPECT_EQ(done, 1);
    advance(50);
    EXPECT_EQ(done, 2);
}

TEST_F(TimelineTest, InsertMultipleAlignsAndAppendGoesAfterTheEnd) {
    struct Case {
        const char16_t* align;
        double stagger;
        double secondStart;
    } cases[] = {{u"normal", 0, 0.5}, {u"normal", 0.25, 0.75}, {u"sequence", 0.1, 1.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.align).toUtf8());
        Ref<Sprite> a = make<Sprite>(), b = make<Sprite>(), z = make<Sprite>();
        Ref<TimelineMax> tl = TimelineMax::create({{u"paused", true}});
        // With "normal" each tween starts at 0.5 plus its index times the stagger. With "sequence"
        // it starts after the one before has ended, plus the stagger: 0.5 + 0.5 + 0.1 = 1.1.
        tl->insertMultiple(TweenMax::allTo({a, b}, 0.5, {{u"x", 10}}), 0.5, c.align, c.stagger);
        auto children = tl->getChildren();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_DOUBLE_EQ(children[0]->startTime(), 0.5);
        EXPECT_DOUBLE_EQ(children[1]->startTime(), c.secondStart);
        Ref<TweenCore> last = tl->append(TweenMax::to(z, 1, {{u"x", 1}}), 0.2);
        // The 0.2 is a gap after the current end. In the second case the end is 0.75 + 0.5 = 1.25,
        // so the appended tween starts at 1.45.
        EXPECT_DOUBLE_EQ(last->startTime(), c.secondStart + 0.5 + 0.2);
    }
}

TEST_F(TimelineTest, ChildDelayCountsFromItsInsertTimeAndRestartReplays) {
    Ref<Sprite> a = make<Sprite>();
    int done = 0;
    Ref<TimelineLite> tl = TimelineLite::create({{u"onComplete", [&] { ++done; }}});
    tl->insert(TweenMax::to(a, 0.5, {{u"x", 10}, {u"delay", 0.5}}), 0.5);
    // The insert time and the child's own delay add up, so it moves from 1.0 s to 1.5 s and is
    // still untouched at 950 ms.
    advance(950);
    EXPECT_DOUBLE_EQ(a->x(), 0);
    advance(1000);
    EXPECT_DOUBLE_EQ(a->x(), 10);
    EXPECT_EQ(done, 1);
    a->setX(0);
    tl->restart();
    advance(1500);
    EXPECT_DOUBLE_EQ(a->x(), 10);
    EXPECT_EQ(done, 2);
}

TEST_F(TimelineTest, KilledChildLeavesTheTimeline) {
    Ref<Sprite> a = make<Sprite>();
    Ref<TimelineMax> tl = TimelineMax::create({{u"paused", true}});
    Ref<TweenCore> t = tl->insert(TweenMax::to(a, 3, {{u"x", 10}}), 0);
    EXPECT_DOUBLE_EQ(tl->duration(), 3);
    t->kill();
    EXPECT_EQ(tl->numChildren(), 0u);
    // The duration follows the children that remain, so it falls from 3 back to 0 with the last
    // one gone.
    EXPECT_DOUBLE_EQ(tl->duration(), 0);
}

}  // namespace
