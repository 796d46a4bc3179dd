// The sound player on the null output: URL and local loads, fades on the manual clock, the end
// of a counted track asking the music manager, the failure limit, the background handling and
// replaced requests.
#include "game/common/SoundManagerExtends.h"

#include <gtest/gtest.h>

#include "support/SoundFixture.h"
#include "game/common/GameSoundManager.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/SoundMixer.h"
#include "rt/SoundTransform.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::GameSoundManager;
using game::common::SoundManagerExtends;

// Setting 1 lets music play and the main city is the current scene, so the music manager can
// choose a track when a test lets one end. Tests that must keep it still store setting 0
// themselves.
class SoundManagerExtendsTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        storeSetting(1);
        game::model::MainModelLocator::getInstance()->main->nowScene(game::common::SceneName::MAIN_CITY);
    }
    const rt::Ref<SoundManagerExtends>& player() { return SoundManagerExtends::instance(); }
    // This reads the volume of the channel's own transform; the global volume sits in the mixer
    // and does not show here. It needs a current channel, so tests wait for one first.
    double volume() { return player()->currentSound()->soundTransform()->volume; }
    // A ramp may lag the clock by up to a frame, so the checks made in mid-ramp use this length
    // for their tolerance.
    double frameMs() { return 1000.0 / loop().frameRate(); }
};

TEST_F(SoundManagerExtendsTest, IsOneInstance) {
    // This is checked when the test is compiled; the line below compares the two accessors at run
    // time.
    static_assert(ClosedSingleton<SoundManagerExtends>);
    EXPECT_EQ(SoundManagerExtends::instance().get(), SoundManagerExtends::getInstance().get());
}

TEST_F(SoundManagerExtendsTest, FadesInOverTheGivenMillisecondsOrStartsAtTheVolume) {
    // The arguments are track, loops, volume and fade-in milliseconds. A volume of -1 leaves the
    // level to the player, and the fade ends at 1.
    player()->play(track("sound10"), 1, -1, 1500);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    EXPECT_NEAR(volume(), 0, 0.05);
    advance(750);
    // 750 of 1500 ms is half the way, so 0.5; one frame more or less shifts it by frameMs() /
    // 1500.
    EXPECT_NEAR(volume(), 0.5, frameMs() / 1500 + 0.01);
    // 750 + 800 = 1550 ms lies past the end of the fade, so the volume is now exact.
    advance(800);
    EXPECT_DOUBLE_EQ(volume(), 1);

    player()->play(track("sound11"), 1, 0.5);
    ASSERT_TRUE(waitForChannel(track("sound11")));
    EXPECT_DOUBLE_EQ(volume(), 0.5) << "no fade: at once";
}

TEST_F(SoundManagerExtendsTest, OnlyACountedTrackAsksTheMusicManagerAtItsEnd) {
    // Endless: the channel plays on and the music manager is never asked.
    player()->play(track("sound30"), -1);
    ASSERT_TRUE(waitForChannel(track("sound30")));
    advance(kTrackMs * 5);
    EXPECT_TRUE(player()->isPlaying(track("sound30")));
    EXPECT_EQ(player()->errorTimes, 0u);
    EXPECT_EQ(player()->soundName(), track("sound30"));

    // Once: at its end the music manager chooses the next general track and plays it.
    const rt::String chosen = GameSoundManager::getInstance()->newSoundName();
    player()->play(track("sound10"), 1);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    auto once = player()->currentSound();
    // The extra frame gives the player a turn after the track's end in which the end is noticed.
    advance(kTrackMs + frameMs());
    EXPECT_FALSE(once->playing()) << "ended";
    const rt::String next = GameSoundManager::getInstance()->newSoundName();
    // The name that was new has become the old one, so the manager chose exactly once.
    EXPECT_EQ(GameSoundManager::getInstance()->oldSoundName(), chosen);
    EXPECT_NE(next, chosen);
    EXPECT_EQ(player()->soundName(), track(next.toUtf8()));
    ASSERT_TRUE(waitForChannel(track(next.toUtf8())));
    EXPECT_EQ(player()->errorTimes, 0u) << "a completed load resets the count";
}

TEST_F(SoundManagerExtendsTest, ThreeFailedLoadsInARowStopFurtherLoading) {
    server.setDefault("/missing.mp3", testsupport::HttpReply::error(404));
    const rt::String missing = rt::String::fromUtf8(server.url("missing.mp3"));
    // The music manager answers every failure with a new track; the setting off keeps it still.
    storeSetting(0);
    // Waiting for the exact count makes a failure that is not counted, or a count that jumps, end
    // in a timeout. The ASSERT leaves just this lambda, so the test goes on after it.
    auto failOnce = [&](std::uint32_t expected) {
        player()->play(missing, 1);
        ASSERT_TRUE(runUntil([&] { return player()->errorTimes == expected; }));
    };
    failOnce(1);
    failOnce(2);
    // A success in between resets the count.
    player()->play(track("sound10"), 1);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    EXPECT_EQ(player()->errorTimes, 0u);
    failOnce(1);
    failOnce(2);
    failOnce(3);
    const std::size_t asked = server.requests().size();
    player()->play(track("sound11"), 1);
    advance(100);
    // This wait is meant to run out: 200 ms pass without one more request than the number noted
    // above.
    EXPECT_FALSE(runUntil([&] { return server.requests().size() > asked; }, 200)) << "no fourth load";
    EXPECT_FALSE(player()->isPlaying(track("sound11")));
}

// A track by URL that does not play, whether the load fails or its bytes hold no sound, is a
// failed track: counted, and the music manager's next track plays.
TEST_F(SoundManagerExtendsTest, ATrackByUrlThatDoesNotPlayAsksForTheNextTrack) {
    struct Case {
        const char* name;
        testsupport::HttpReply reply;
    };
    std::vector<Case> cases;
    cases.push_back({"a missing file", testsupport::HttpReply::error(404)});
    // The reply is labelled as audio, so the fault shows when the bytes are decoded and not in the
    // load itself.
    cases.push_back({"bytes that are no sound", testsupport::HttpReply::bytes("<html>moved</html>", "audio/mpeg")});
    const auto& music = GameSoundManager::getInstance();
    // The loop variable is not const because the reply is moved out of the case into the server.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefault("/bad.mp3", std::move(c.reply));
        const rt::String bad = rt::String::fromUtf8(server.url("bad.mp3"));
        // The name is noted before the play, since its change is the sign that the manager was
        // asked.
        const rt::String chosen = music->newSoundName();
        player()->play(bad, 1);
        ASSERT_TRUE(runUntil([&] { return music->newSoundName() != chosen; })) << "the next track is asked for";
        // The count is read before the next track has loaded, because that load sets it back to 0,
        // as checked at the end of the loop.
        EXPECT_EQ(player()->errorTimes, 1u);
        EXPECT_FALSE(player()->isPlaying(bad));
        ASSERT_TRUE(waitForChannel(track(music->newSoundName().toUtf8())));
        EXPECT_EQ(player()->errorTimes, 0u);
    }
}

TEST_F(SoundManagerExtendsTest, StopFadesOutAndIsPlayingFollowsTheChannel) {
    player()->stop(track("sound12"), 1500);  // never played: nothing happens
    EXPECT_FALSE(player()->isPlaying(track("sound12")));
    player()->play(track("sound10"), -1);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    EXPECT_TRUE(player()->isPlaying(track("sound10")));
    player()->stop(track("sound10"), 1500);
    advance(750);
    EXPECT_NEAR(volume(), 0.5, frameMs() / 1500 + 0.01);
    EXPECT_TRUE(player()->isPlaying(track("sound10"))) << "still fading";
    advance(800);
    EXPECT_FALSE(player()->currentSound()->playing());
    EXPECT_FALSE(player()->isPlaying(track("sound10"))) << "stopped";
    EXPECT_TRUE(player()->getActiveChannel(track("sound10"))) << "the entry stays";
    EXPECT_EQ(rt::SoundMixer::playingChannels(), 0u);

    // An end, too (the setting off: the music manager starts nothing after it).
    storeSetting(0);
    player()->play(track("sound12"), 1);
    ASSERT_TRUE(waitForChannel(track("sound12")));
    EXPECT_TRUE(player()->isPlaying(track("sound12")));
    advance(kTrackMs + frameMs());
    EXPECT_FALSE(player()->isPlaying(track("sound12"))) << "ended";
}

// The URLs and file paths elsewhere in these tests hold a dot; "track1" does not, so it is looked
// up as a name in basePath. Nothing is found there, no channel is made, and stop must cope with
// that.
TEST_F(SoundManagerExtendsTest, ANameWithoutADotIsLookedUpInTheBasePackage) {
    player()->basePath = u"wyb.sound";
    player()->play(u"track1");
    EXPECT_FALSE(player()->isPlaying(u"track1"));
    EXPECT_FALSE(player()->currentSound());
    player()->stop(u"track1");  // nothing to stop
}

TEST_F(SoundManagerExtendsTest, TurnDownBeforeAnySoundStartsTheNextSilentAndTurnOnBringsItUp) {
    struct Case {
        const char* name;
        bool down, on;
        double before, after;  // volume right after the start, and after turnOn
    };
    // Both cases ask for 0.5. After turnDown the track starts at 0 instead, and in both cases
    // turnOn brings the channel to 1, not back to the 0.5 asked for.
    for (const Case& c : {Case{"background before the first sound", true, true, 0, 1},
                          Case{"turnOn without turnDown", false, true, 0.5, 1}}) {
        SCOPED_TRACE(c.name);
        fresh();
        storeSetting(1);
        if (c.down) player()->turnDown();
        EXPECT_EQ(player()->isExitStage, c.down);
        player()->play(track("sound10"), -1, 0.5);
        ASSERT_TRUE(waitForChannel(track("sound10")));
        EXPECT_DOUBLE_EQ(volume(), c.before);
        player()->turnOn();
        // turnOn takes effect through a ramp, so a frame must pass before the volume is read.
        advance(frameMs());
        EXPECT_FALSE(player()->isExitStage);
        EXPECT_DOUBLE_EQ(volume(), c.after);
    }
}

TEST_F(SoundManagerExtendsTest, TurnDownSilencesEveryChannelAndStopsOnesFadingOut) {
    player()->play(track("sound20"), -1);
    ASSERT_TRUE(waitForChannel(track("sound20")));
    // The channel is kept here because the next play replaces currentSound(), and its fate is
    // checked later.
    auto fading = player()->currentSound();
    player()->stop(track("sound20"), 1500);
    player()->play(track("sound30"), -1, -1, 1500);
    ASSERT_TRUE(waitForChannel(track("sound30")));
    // At 500 of 1500 ms both the fade-out of the first track and the fade-in of the second are
    // still running.
    advance(500);
    player()->turnDown();
    advance(frameMs());
    EXPECT_FALSE(fading->playing()) << "it was on its way out";
    EXPECT_DOUBLE_EQ(volume(), 0);
    // 3000 ms is longer than what was left of the fade-in; had it survived turnDown, the volume
    // would have climbed to 1 by now.
    advance(3000);
    EXPECT_DOUBLE_EQ(volume(), 0) << "the fade-in was taken over";
    player()->turnOn();
    advance(frameMs());
    EXPECT_DOUBLE_EQ(volume(), 1);
    // turnOn must not bring back a channel that turnDown stopped on its way out.
    EXPECT_FALSE(fading->playing());
}

TEST_F(SoundManagerExtendsTest, AReplacedRequestStartsNoChannel) {
    // URL mode: the first load is answered only after the second track plays.
    server.enqueue("/assets/sound/sound10.mp3", testsupport::HttpReply::bytes(mp3(kFrames), "audio/mpeg").gated("late"));
    player()->play(track("sound10"), -1);
    player()->play(track("sound11"), -1);
    ASSERT_TRUE(waitForChannel(track("sound11")));
    const auto current = player()->currentSound();
    server.releaseGate("late");
    // The condition never holds, so this simply gives the late reply 300 ms of real time to
    // arrive; the clock then moves so that anything it set off could run.
    runUntil([] { return false; }, 300);
    advance(100);
    EXPECT_FALSE(player()->getActiveChannel(track("sound10")));
    EXPECT_EQ(player()->currentSound(), current);
    EXPECT_EQ(rt::SoundMixer::playingChannels(), 1u) << "no second channel, none left unheld";

    // Local mode: the first file's read is dropped with its loader.
    fresh();
    storeSetting(1);
    local();
    const rt::String first = u"assets/sound/sound10_high.mp3", second = u"assets/sound/sound11_high.mp3";
    player()->play(first, -1);
    player()->play(second, -1);
    ASSERT_TRUE(waitForChannel(second));
    runUntil([] { return false; }, 100);
    advance(100);
    EXPECT_FALSE(player()->getActiveChannel(first));
    EXPECT_EQ(rt::SoundMixer::playingChannels(), 1u);
}

TEST_F(SoundManagerExtendsTest, LocalModeReadsTheFileOnceAndReusesTheSound) {
    local();
    const rt::String file = u"assets/sound/sound12_high.mp3";
    player()->play(file, -1);
    ASSERT_TRUE(waitForChannel(file));
    EXPECT_TRUE(player()->requestSound.count(file));
    auto first = player()->currentSound();
    player()->stop(file);
    player()->play(file, -1);
    // There is no wait between the play and this check: the kept sound needs no second read, so a
    // new channel exists as soon as play returns.
    EXPECT_NE(player()->currentSound(), first) << "started inside the call from the kept sound";
    EXPECT_TRUE(player()->isPlaying(file));
    EXPECT_TRUE(server.requests().empty()) << "nothing from the content server";
}

TEST_F(SoundManagerExtendsTest, GlobalVolumeAndPanRamp) {
    player()->play(track("sound10"), -1);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    player()->setGlobalVolume(0.2, 1000);
    player()->setPan(track("sound10"), -1, 1000);
    advance(500);
    // From 1 down to 0.2 the halfway point is 1 - 0.8 / 2 = 0.6.
    EXPECT_NEAR(rt::SoundMixer::volume(), 0.6, frameMs() / 1000 + 0.01);
    advance(600);
    EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), 0.2);
    EXPECT_DOUBLE_EQ(player()->currentSound()->soundTransform()->pan, -1);
    // The channel's own volume is still 1, so what is heard is 1 * 0.2.
    EXPECT_DOUBLE_EQ(player()->currentSound()->effectiveVolume(), 0.2);
    player()->setGlobalVolume(1);
    // This sets the volume of the channels and leaves the mixer alone, which is why the mixer
    // reads 1 and the channel 0.3 below.
    player()->setAllVolume(0.3);
    player()->setPan(track("sound10"), 0.5, 0);
    EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), 1);
    EXPECT_DOUBLE_EQ(volume(), 0.3);
    EXPECT_DOUBLE_EQ(player()->currentSound()->soundTransform()->pan, 0.5);
}

TEST_F(SoundManagerExtendsTest, DestroyedWithARampRunningAndListenersRegisteredIsHarmless) {
    player()->play(track("sound10"), 1, -1, 1500);
    ASSERT_TRUE(waitForChannel(track("sound10")));
    player()->stop(track("sound10"), 1500);
    player()->setGlobalVolume(0, 1500);
    // This reference keeps the channel alive past the reset, so its listeners can still be asked
    // about.
    auto channel = player()->currentSound();
    player()->play(track("sound11"), 1);  // a load under way
    rt::Singletons::reset();
    // A completion listener left on the channel could call into the destroyed player when the
    // track ends.
    EXPECT_FALSE(channel->hasEventListener(rt::Event::SOUND_COMPLETE));
    rt::EventLoop::installManual();
    // Time moves on past the reset to give leftover ramps, track ends and the pending load their
    // chance to fire. None may do harm or create the player anew, as the last check shows.
    loop().advance(kTrackMs * 2);
    runUntil([] { return false; }, 100);
    EXPECT_FALSE(SoundManagerExtends::exists());
}

}  // namespace
