// Ramps in milliseconds on the frame clock: a channel's volume and pan through its transform.
#include <gtest/gtest.h>

#include <string>

#include "rt/ByteArray.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"
#include "rt/kit/TweenUtil.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::TweenUtil;

namespace {

// A sound of ten seconds: 383 MPEG-1 Layer III frames of 26.1 ms.
Ref<Sound> longSound() {
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    std::string one("\xFF\xFB\x90\x00", 4);
    one.resize(417, '\0');
    std::string bytes;
    for (int i = 0; i < 383; ++i) bytes += one;
    auto s = make<Sound>();
    auto b = ByteArray::fromBytes(bytes);
    s->loadCompressedDataFromByteArray(b, b->length());
    return s;
}

// Each test starts a channel with a known volume and pan, ramps it and reads the values back
// through the channel's transform. The ten-second sound outlasts the longest run here, 3000 ms.
class TweenUtilTest : public ManualClockFixture {
protected:
    Ref<SoundChannel> channel(double volume = 1, double pan = 0) {
        return longSound()->play(0, 0, make<SoundTransform>(volume, pan));
    }
    static double volume(const Ref<SoundChannel>& c) { return c->soundTransform()->volume; }
    static double pan(const Ref<SoundChannel>& c) { return c->soundTransform()->pan; }
};

TEST_F(TweenUtilTest, VolumeRampsLinearlyOverMillisecondsAndCompletesOnce) {
    auto c = channel(0);
    int completed = 0;
    TweenUtil::to(c, 1500, {{u"volume", 1}, {u"onComplete", [&] { ++completed; }}});
    struct Step {
        double at;  // ms since the start
        double volume;
    };
    double t = 0;
    // The times count from the start, so the clock is advanced by the difference, such as 650 ms
    // from 750 to 1400. The step at 3000 shows that the volume holds and the callback does not
    // come again.
    for (const Step& s : {Step{0, 0}, Step{750, 0.5}, Step{1400, 1400.0 / 1500}, Step{1500, 1}, Step{3000, 1}}) {
        advance(s.at - t);
        t = s.at;
        // Frames come every 1000/frameRate ms, so the value is the one of the last frame.
        EXPECT_NEAR(volume(c), s.volume, 1000.0 / loop().frameRate() / 1500) << s.at;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(volume(c), 1);
    EXPECT_DOUBLE_EQ(pan(c), 0) << "the pan is left alone";
}

TEST_F(TweenUtilTest, AOneMillisecondRampEndsOnTheNextFrame) {
    auto c = channel(1);
    bool done = false;
    TweenUtil::to(c, 1, {{u"volume", 0}, {u"onComplete", [&] { done = true; }}});
    EXPECT_DOUBLE_EQ(volume(c), 1) << "nothing before a frame";
    // A frame lasts longer than the 1 ms ramp, so the first one is already past its end; the
    // volume must land on 0 exactly.
    advance(1000.0 / loop().frameRate());
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(volume(c), 0);
}

TEST_F(TweenUtilTest, AZeroDurationAppliesInsideTheCall) {
    auto c = channel(1, 0);
    bool done = false;
    // The clock is not advanced in this test, so both the value and the callback must come from
    // the call itself.
    TweenUtil::to(c, 0, {{u"pan", -1}, {u"onComplete", [&] { done = true; }}});
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(pan(c), -1);
    EXPECT_DOUBLE_EQ(volume(c), 1);
}

TEST_F(TweenUtilTest, ALaterRampOfTheSamePropertyTakesOverAndVolumeAndPanRunSideBySide) {
    auto c = channel(0, 0);
    int fadeInDone = 0, fadeOutDone = 0, panDone = 0;
    TweenUtil::to(c, 1000, {{u"volume", 1}, {u"onComplete", [&] { ++fadeInDone; }}});
    TweenUtil::to(c, 1000, {{u"pan", 1}, {u"onComplete", [&] { ++panDone; }}});
    advance(500);
    const double reached = volume(c);
    EXPECT_NEAR(reached, 0.5, 0.05);
    // The fade-out starts from about 0.5, not from 1 or 0, so halfway through its 500 ms the
    // volume is about 0.25.
    TweenUtil::to(c, 500, {{u"volume", 0}, {u"onComplete", [&] { ++fadeOutDone; }}});
    advance(250);
    EXPECT_NEAR(volume(c), reached / 2, 0.05) << "down from where the fade-in stood";
    // This is long enough for the fade-in to have ended too had it still been running, which gives
    // the count of 0 below its meaning.
    advance(2000);
    EXPECT_EQ(fadeInDone, 0) << "the fade-in was taken over";
    EXPECT_EQ(fadeOutDone, 1);
    EXPECT_EQ(panDone, 1) << "the pan ramp is not a volume ramp";
    EXPECT_DOUBLE_EQ(volume(c), 0);
    EXPECT_DOUBLE_EQ(pan(c), 1);
}

TEST_F(TweenUtilTest, AChannelThatStoppedKeepsTakingItsTransform) {
    // A ramp ending after the channel stopped is harmless: the transform is only a value.
    auto c = channel(1);
    bool done = false;
    TweenUtil::to(c, 100, {{u"volume", 0}, {u"onComplete", [&] { done = true; }}});
    // The channel stops before the clock moves, with the whole 100 ms ramp still to run.
    c->stop();
    advance(200);
    EXPECT_TRUE(done);
    EXPECT_FALSE(c->playing());
}

}  // namespace
