// Bitmap frames by number, stepping on frames while ticking, COMPLETE at the last frame.
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::GBitmapMovieClip;

namespace {

class GBitmapMovieClipTest : public ManualClockFixture {
protected:
    std::vector<Ref<BitmapData>> frames(int n) {
        std::vector<Ref<BitmapData>> out;
        for (int i = 0; i < n; ++i) out.push_back(make<BitmapData>(10 + i, 10));
        return out;
    }
    void pulses(int n) {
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
    for (auto [set, shown] : std::vector<std::pair<int, int>>{{3, 3}, {0, 1}, {99, 4}, {-5, 1}}) {
        clip->setCurrentFrame(set);
        EXPECT_EQ(clip->currentFrame(), shown) << set;
        EXPECT_EQ(clip->bitmapData(), list[static_cast<std::size_t>(shown - 1)]) << set;
    }
    EXPECT_EQ(clip->frameOfLabel(u"end"), 4);
    EXPECT_EQ(clip->frameOfLabel(u"none"), 0);
}

TEST_F(GBitmapMovieClipTest, TicksWhileEnabledAndNotPausedAndCompletesAtTheLastFrame) {
    auto clip = make<GBitmapMovieClip>(frames(3));
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    pulses(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completes, 1);
    pulses(1);
    EXPECT_EQ(clip->currentFrame(), 1) << "goes on from the first";

    clip->setPaused(true);
    pulses(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->setPaused(false);
    clip->setEnabledTick(false);
    pulses(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(GBitmapMovieClipTest, NoFramesShowsNothing) {
    auto clip = make<GBitmapMovieClip>();
    clip->setCurrentFrame(5);
    pulses(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->bitmapData());
}

}  // namespace
