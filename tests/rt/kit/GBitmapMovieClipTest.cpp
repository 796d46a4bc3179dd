// Bitmap frames by number, stepping on frames while ticking, COMPLETE at the last frame; frames
// rendered from a movie clip over frame steps.
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::GBitmapMovieClip;

namespace {

// Drives a bitmap clip on a manual clock and checks its current frame, the bitmap shown and how
// often COMPLETE is heard. The clip gets its bitmaps either in the constructor or from
// createFromMovieClip(), which renders them during later frame steps, so a test must pulse the
// clock before it reads them. The helpers build source frames and movies, count COMPLETE and
// advance time by whole frames.
class GBitmapMovieClipTest : public ManualClockFixture {
protected:
    // The widths run 10, 11, 12 and so on, so no two bitmaps of a list have the same size.
    std::vector<Ref<BitmapData>> frames(int n) {
        std::vector<Ref<BitmapData>> out;
        for (int i = 0; i < n; ++i) out.push_back(make<BitmapData>(10 + i, 10));
        return out;
    }
    Ref<MovieClip> movie(int frames) {
        Timeline t;
        t.totalFrames = frames;
        auto c = make<MovieClip>(t);
        c->graphicsRef().beginFill(0x00ff00);
        c->graphicsRef().drawRect(0, 0, 30, 20);
        return c;
    }
    int completes = 0;
    // Counts into the fixture's counter, which a test with several clips must set back to 0
    // itself.
    void listen(const Ref<GBitmapMovieClip>& clip) {
        clip->addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
    void pulses(int n) {
        // The pulse length follows the loop's own rate, so one advance is one frame step; at 25
        // frames a second it would be 40 ms.
        double frameMs = 1000.0 / loop().frameRate();
        for (int i = 0; i < n; ++i) advance(frameMs);
    }
};

TEST_F(GBitmapMovieClipTest, FramesFromOneClampedShowTheirBitmap) {
    auto list = frames(4);
    auto clip = make<GBitmapMovieClip>(list, std::vector<Ref<FrameLabel>>{make<FrameLabel>(u"end", 4)}, true);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->bitmapData(), list[0]);
    // Frame numbers count from 1 while the list counts from 0, hence shown - 1 below. With four
    // frames, 0 and -5 end at 1 and 99 ends at 4.
    for (auto [set, shown] : std::vector<std::pair<int, int>>{{3, 3}, {0, 1}, {99, 4}, {-5, 1}}) {
        clip->setCurrentFrame(set);
        EXPECT_EQ(clip->currentFrame(), shown) << set;
        EXPECT_EQ(clip->bitmapData(), list[static_cast<std::size_t>(shown - 1)]) << set;
    }
    EXPECT_EQ(clip->frameOfLabel(u"end"), 4);
    // 0 can stand for an unknown label because no frame has that number.
    EXPECT_EQ(clip->frameOfLabel(u"none"), 0);
}

TEST_F(GBitmapMovieClipTest, TicksWhileEnabledAndNotPausedAndCompletesAtTheLastFrame) {
    auto clip = make<GBitmapMovieClip>(frames(3));
    // This local counter hides the fixture's member of the same name, so the lambda counts here.
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    // The clip starts on frame 1, so two pulses reach frame 3, and COMPLETE comes on arrival
    // there, not on the wrap to frame 1.
    pulses(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completes, 1);
    pulses(1);
    EXPECT_EQ(clip->currentFrame(), 1) << "goes on from the first";

    clip->setPaused(true);
    pulses(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    // The pause is lifted before ticking is disabled, so each switch is shown to hold the clip on
    // its own.
    clip->setPaused(false);
    clip->setEnabledTick(false);
    pulses(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(GBitmapMovieClipTest, ALoopCountStopsOnTheLastFrameAfterThatManyRuns) {
    struct Case {
        int loop;
        int pulses;
        int frame;
        int completes;
    };
    // With three frames, the first run ends after 2 pulses and each further run takes 3 more, so a
    // loop of 2 is used up at pulse 5. Loops of 0 and -3 set no limit: COMPLETE comes at pulses 2
    // and 5, and pulse 6 is back on frame 1.
    for (auto c : std::vector<Case>{{1, 2, 3, 1}, {1, 9, 3, 1}, {2, 5, 3, 2}, {2, 9, 3, 2}, {0, 6, 1, 2}, {-3, 6, 1, 2}}) {
        auto clip = make<GBitmapMovieClip>(frames(3));
        int completes = 0;
        clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
        clip->setLoop(c.loop);
        pulses(c.pulses);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.loop << " " << c.pulses;
        EXPECT_EQ(completes, c.completes) << c.loop << " " << c.pulses;
        EXPECT_EQ(clip->paused(), c.loop > 0 && completes == c.loop) << c.loop;
    }
    auto clip = make<GBitmapMovieClip>(frames(3));
    clip->setLoop(1);
    pulses(2);
    ASSERT_TRUE(clip->paused());
    // The used-up count left the clip paused on its last frame, so running again takes a frame to
    // start from, the pause lifted and a new count.
    clip->setCurrentFrame(1);
    clip->setPaused(false);
    clip->setLoop(1);
    pulses(2);
    EXPECT_EQ(clip->currentFrame(), 3) << "a new count after a reset";
    EXPECT_TRUE(clip->paused());
}

TEST_F(GBitmapMovieClipTest, NoFramesShowsNothing) {
    auto clip = make<GBitmapMovieClip>();
    clip->setCurrentFrame(5);
    pulses(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->bitmapData());
}

TEST_F(GBitmapMovieClipTest, CreatedFromAMovieClipTakesTheRenderedFramesAndCompletesOnce) {
    struct Case { int start; int len; std::size_t frames; };
    for (const Case& c : {Case{1, 1, 1}, Case{1, -1, 4}, Case{2, 2, 2}}) {
        completes = 0;
        // The clip starts paused, so the pulses below move the rendering on but not the current
        // frame.
        auto clip = make<GBitmapMovieClip>(std::vector<Ref<BitmapData>>{}, std::vector<Ref<FrameLabel>>{}, true);
        listen(clip);
        std::size_t framesAtComplete = 0;
        // Notes the size at the moment of dispatch, as a check after the pulses could not tell
        // whether the frames came before or after COMPLETE. Capturing by reference also keeps the
        // clip from owning itself through its listener.
        clip->addEventListener(Event::COMPLETE, [&](Event&) { framesAtComplete = clip->bitmaps().size(); });
        clip->createFromMovieClip(movie(4), make<Rectangle>(0, 0, 64, 48), c.start, c.len, false, 10);
        EXPECT_TRUE(clip->rendering());
        EXPECT_EQ(completes, 0) << "rendered over frame steps, not in the call";
        pulses(3);
        EXPECT_EQ(completes, 1) << c.start << "," << c.len;
        EXPECT_EQ(framesAtComplete, c.frames) << "the frames are in when COMPLETE is heard";
        EXPECT_FALSE(clip->rendering());
        ASSERT_EQ(clip->bitmaps().size(), c.frames);
        for (const auto& f : clip->bitmaps()) {
            EXPECT_EQ(f->width(), 64);
            EXPECT_EQ(f->height(), 48);
        }
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_EQ(clip->bitmapData(), clip->bitmaps()[0]) << "the first frame shown";
        pulses(3);
        EXPECT_EQ(completes, 1) << "paused: no more COMPLETE";
    }
}

TEST_F(GBitmapMovieClipTest, RenderedFramesReplaceTheOldOnesAndTheCurrentFrameIsClamped) {
    auto clip = make<GBitmapMovieClip>(frames(3), std::vector<Ref<FrameLabel>>{}, true);
    clip->setCurrentFrame(3);
    // Two frames replace three while frame 3 is current, so the current frame drops to 2 and the
    // second new bitmap is shown.
    clip->createFromMovieClip(movie(5), nullptr, 1, 2);
    pulses(2);
    ASSERT_EQ(clip->bitmaps().size(), 2u);
    EXPECT_EQ(clip->bitmaps()[0]->width(), 30) << "no rectangle: the clip's own bounds";
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->bitmapData(), clip->bitmaps()[1]);
}

TEST_F(GBitmapMovieClipTest, ALaterCallReplacesARenderingUnderWayAndANullClipRendersNothing) {
    auto clip = make<GBitmapMovieClip>(std::vector<Ref<BitmapData>>{}, std::vector<Ref<FrameLabel>>{}, true);
    listen(clip);
    clip->createFromMovieClip(movie(6), nullptr, 1, -1, false, 0);  // one frame per step
    pulses(1);
    // After one pulse the six-frame rendering is still under way. The single COMPLETE and the
    // 8-pixel width below show that only this second call delivered frames.
    clip->createFromMovieClip(movie(2), make<Rectangle>(0, 0, 8, 8), 1, -1);
    pulses(4);
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(clip->bitmaps().size(), 2u);
    EXPECT_EQ(clip->bitmaps()[0]->width(), 8);

    clip->createFromMovieClip(nullptr);
    pulses(3);
    EXPECT_FALSE(clip->rendering());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->bitmaps().size(), 2u) << "the frames it had are kept";
}

TEST_F(GBitmapMovieClipTest, DroppedWhileRenderingOrByItsCompleteListenerIsHarmless) {
    auto clip = make<GBitmapMovieClip>();
    clip->createFromMovieClip(movie(5), nullptr, 1, -1, false, 0);
    pulses(1);
    clip.reset();
    pulses(6);  // the rendering went with it

    auto owned = make<GBitmapMovieClip>();
    // The listener drops the test's only handle while the clip is still dispatching its event.
    owned->addEventListener(Event::COMPLETE, [&](Event&) { owned.reset(); });
    owned->createFromMovieClip(movie(1));
    pulses(2);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
