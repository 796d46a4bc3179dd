// Frames of a clip rendered over frame steps, within the time budget, then COMPLETE once.
#include "rt/kit/MovieClipCacher.h"

#include <gtest/gtest.h>

#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::MovieClipCacher;

namespace {

// Renders small movie clips into bitmaps with a cacher driven by a manual clock. A cacher starts
// from its constructor arguments alone, adds frames to result() as frame steps pass and dispatches
// COMPLETE once, so the tests attach the listener before the first pulse.
class MovieClipCacherTest : public ManualClockFixture {
protected:
    Ref<MovieClip> clip(int frames) {
        Timeline t;
        t.totalFrames = frames;
        auto c = make<MovieClip>(t);
        c->graphicsRef().beginFill(0xff0000);
        // The drawing starts left of and above the origin, yet the frames must come out at its
        // full 40 x 20.
        c->graphicsRef().drawRect(-10, -5, 40, 20);
        return c;
    }
    void pulses(int n) {
        double frameMs = 1000.0 / loop().frameRate();
        for (int i = 0; i < n; ++i) advance(frameMs);
    }
    int completes = 0;
    void listen(const Ref<MovieClipCacher>& c) {
        c->addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
};

TEST_F(MovieClipCacherTest, RendersTheRangeOfFramesAtTheClipsBounds) {
    struct Case { int start; int length; std::size_t frames; };
    // Of six frames, start 2 with length 3 gives 2 to 4, and start 5 with length 10 stops at the
    // last, giving two. Start 7 is past the end: no frames, but COMPLETE still comes.
    for (const Case& c : {Case{1, -1, 6}, Case{2, 3, 3}, Case{5, 10, 2}, Case{7, -1, 0}}) {
        completes = 0;
        auto cacher = make<MovieClipCacher>(clip(6), nullptr, c.start, c.length);
        listen(cacher);
        pulses(3);
        EXPECT_EQ(completes, 1) << c.start << "," << c.length;
        ASSERT_EQ(cacher->result().size(), c.frames) << c.start << "," << c.length;
        for (const auto& f : cacher->result()) {
            EXPECT_EQ(f->width(), 40);
            EXPECT_EQ(f->height(), 20);
        }
    }
}

TEST_F(MovieClipCacherTest, AGivenRectangleSizesTheFrames) {
    // A bitmap has whole pixels, so the width of 12.5 becomes 13.
    auto cacher = make<MovieClipCacher>(clip(2), make<Rectangle>(0, 0, 12.5, 8));
    pulses(2);
    ASSERT_EQ(cacher->result().size(), 2u);
    EXPECT_EQ(cacher->result()[0]->width(), 13);
    EXPECT_EQ(cacher->result()[0]->height(), 8);
}

TEST_F(MovieClipCacherTest, ABudgetOfNothingStillRendersOneFramePerStep) {
    auto cacher = make<MovieClipCacher>(clip(4), nullptr, 1, -1, false, 0);
    listen(cacher);
    for (std::size_t step = 1; step <= 4; ++step) {
        pulses(1);
        EXPECT_EQ(cacher->result().size(), step);
    }
    EXPECT_EQ(completes, 1);
    pulses(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(MovieClipCacherTest, ReadingWhilePlayingTakesOneFramePerStep) {
    auto c = clip(3);
    // The time budget is left at its default, so the one frame per step comes from the fifth
    // argument. The fourth pulse finds nothing left to add.
    auto cacher = make<MovieClipCacher>(c, nullptr, 1, -1, true);
    listen(cacher);
    pulses(2);
    EXPECT_EQ(cacher->result().size(), 2u);
    pulses(2);
    EXPECT_EQ(cacher->result().size(), 3u);
    EXPECT_EQ(completes, 1);
}

TEST_F(MovieClipCacherTest, DestroyedWhileRenderingLeavesNoStep) {
    auto cacher = make<MovieClipCacher>(clip(5), nullptr, 1, -1, false, 0);
    // One of five frames is done here, so the cacher is dropped with work still waiting.
    pulses(1);
    cacher.reset();
    pulses(5);  // its frame hook is gone with it
    SUCCEED();
}

}  // namespace
