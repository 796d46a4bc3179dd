// Sound on the null output: durations from MP3 frame headers, channels that keep time on the
// manual clock, transforms and the mixer, and loading over HTTP.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rt/ByteArray.h"
#include "rt/IOErrorEvent.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundMixer.h"
#include "rt/SoundTransform.h"
#include "rt/URLRequest.h"
#include "support/HttpTestServer.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// `count` frames with the given 4-byte header, each `frameBytes` long (header + zero payload).
std::string frames(const char* header, std::size_t frameBytes, int count) {
    std::string one(header, 4);
    one.resize(frameBytes, '\0');
    std::string out;
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes, 1152 samples.
const char* kMpeg1 = "\xFF\xFB\x90\x00";
constexpr double kMpeg1FrameMs = 1152.0 * 1000 / 44100;

std::string id3v2(std::size_t payload) {
    std::string tag = "ID3\x03\x00\x00";
    tag += static_cast<char>((payload >> 21) & 0x7F);
    tag += static_cast<char>((payload >> 14) & 0x7F);
    tag += static_cast<char>((payload >> 7) & 0x7F);
    tag += static_cast<char>(payload & 0x7F);
    // A payload full of false frame syncs: it must be skipped, not scanned.
    for (std::size_t i = 0; i < payload; ++i) tag += (i % 2 == 0) ? '\xFF' : '\xFB';
    return tag;
}

Ref<Sound> soundOf(const std::string& bytes) {
    auto s = make<Sound>();
    auto b = ByteArray::fromBytes(bytes);
    s->loadCompressedDataFromByteArray(b, b->length());
    return s;
}

class SoundTest : public ManualClockFixture {};

TEST_F(SoundTest, LengthComesFromTheFrameHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        double ms;
    };
    const Case cases[] = {
        {"MPEG-1 128k 44.1kHz", frames(kMpeg1, 417, 10), 10 * kMpeg1FrameMs},
        {"MPEG-1 padded frames", frames("\xFF\xFB\x92\x00", 418, 4), 4 * kMpeg1FrameMs},
        {"MPEG-1 320k 48kHz", frames("\xFF\xFB\xE4\x00", 960, 5), 5 * 1152.0 * 1000 / 48000},
        {"MPEG-2 64k 22.05kHz", frames("\xFF\xF3\x80\x00", 208, 6), 6 * 576.0 * 1000 / 22050},
        {"MPEG-2.5 32k 11.025kHz", frames("\xFF\xE3\x40\x00", 208, 3), 3 * 576.0 * 1000 / 11025},
        {"ID3v2 tag first", id3v2(300) + frames(kMpeg1, 417, 2), 2 * kMpeg1FrameMs},
        {"ID3v1 tag last", frames(kMpeg1, 417, 2) + "TAG" + std::string(125, '\xFF'), 2 * kMpeg1FrameMs},
        {"junk before the first frame", std::string("\x00\xFF\x12junk", 7) + frames(kMpeg1, 417, 3),
         3 * kMpeg1FrameMs},
        {"truncated last frame", frames(kMpeg1, 417, 3).substr(0, 417 * 3 - 10), 2 * kMpeg1FrameMs},
        {"no frames", std::string(2000, 'a'), 0},
        {"empty", "", 0},
        {"Layer I is not Layer III", frames("\xFF\xFF\x90\x00", 417, 4), 0},
        {"reserved sample rate", frames("\xFF\xFB\x9C\x00", 417, 4), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(soundOf(c.bytes)->length(), c.ms, 1e-9);
    }
}

TEST_F(SoundTest, LoadFromBytesTakesFromThePosition) {
    std::string data = "xx" + frames(kMpeg1, 417, 4) + "tail";
    auto b = ByteArray::fromBytes(data);
    b->setPosition(2);
    auto s = make<Sound>();
    s->loadCompressedDataFromByteArray(b, 417 * 2);
    EXPECT_NEAR(s->length(), 2 * kMpeg1FrameMs, 1e-9);
    EXPECT_EQ(b->position(), 2u + 417 * 2);
    EXPECT_TRUE(s->url().isNull());
}

TEST_F(SoundTest, NothingToPlayGivesNoChannel) {
    EXPECT_FALSE(make<Sound>()->play());
    EXPECT_FALSE(soundOf("not an mp3")->play());
}

TEST_F(SoundTest, CompletesAfterAllLoopsByTheClock) {
    auto s = soundOf(frames(kMpeg1, 417, 10));
    const double len = s->length();
    struct Case {
        double start;
        int loops;
        double playsFor;
    };
    const Case cases[] = {{0, 0, len}, {0, 1, len}, {0, 3, 3 * len}, {100, 2, 2 * (len - 100)}};
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + " loops " + std::to_string(c.loops));
        int completes = 0;
        auto ch = s->play(c.start, c.loops);
        ASSERT_TRUE(ch);
        ch->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completes; });
        advance(c.playsFor * 0.5);
        EXPECT_TRUE(ch->playing());
        EXPECT_GE(ch->position(), c.start);
        EXPECT_LT(ch->position(), len);
        advance(c.playsFor * 0.5 - 0.5);
        EXPECT_EQ(completes, 0);
        advance(1);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(ch->playing());
        EXPECT_NEAR(ch->position(), len, 1e-9);
        advance(10 * len);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(SoundMixer::playingChannels(), 0u);
    }
}

TEST_F(SoundTest, PositionWrapsToTheStartOfEachLoop) {
    auto s = soundOf(frames(kMpeg1, 417, 10));
    const double len = s->length();
    auto ch = s->play(50, 3);
    advance(10);
    EXPECT_NEAR(ch->position(), 60, 1e-9);
    advance(len - 50);  // one full loop later
    EXPECT_NEAR(ch->position(), 60, 1e-6);
}

TEST_F(SoundTest, StopAndStopAllEndWithoutCompletion) {
    auto s = soundOf(frames(kMpeg1, 417, 10));
    int completes = 0;
    auto a = s->play();
    auto b = s->play(0, 5);
    a->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completes; });
    b->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completes; });
    EXPECT_EQ(SoundMixer::playingChannels(), 2u);
    advance(100);
    a->stop();
    EXPECT_NEAR(a->position(), 100, 1e-9);
    advance(100);
    EXPECT_NEAR(a->position(), 100, 1e-9) << "a stopped channel keeps its position";
    SoundMixer::stopAll();
    EXPECT_EQ(SoundMixer::playingChannels(), 0u);
    advance(10 * s->length());
    EXPECT_EQ(completes, 0);
}

TEST_F(SoundTest, ChannelLimitGivesNull) {
    auto s = soundOf(frames(kMpeg1, 417, 10));
    std::vector<Ref<SoundChannel>> held;
    for (std::size_t i = 0; i < SoundMixer::kMaxChannels; ++i) held.push_back(s->play());
    EXPECT_FALSE(s->play());
    held[0]->stop();
    EXPECT_TRUE(s->play());
}

TEST_F(SoundTest, TransformsAreCopiedAndCombineWithTheMixer) {
    auto s = soundOf(frames(kMpeg1, 417, 10));
    auto t = make<SoundTransform>(0.5, -1);
    auto ch = s->play(0, 0, t);
    t->volume = 0.1;  // the channel took a copy
    EXPECT_EQ(ch->soundTransform()->volume, 0.5);
    EXPECT_EQ(ch->soundTransform()->pan, -1);
    ch->soundTransform()->volume = 0.9;  // a copy again
    EXPECT_EQ(ch->soundTransform()->volume, 0.5);
    SoundMixer::setSoundTransform(make<SoundTransform>(0.5));
    EXPECT_DOUBLE_EQ(ch->effectiveVolume(), 0.25);
    ch->setSoundTransform(make<SoundTransform>(1, 0.3));
    EXPECT_DOUBLE_EQ(ch->effectiveVolume(), 0.5);
    EXPECT_EQ(ch->soundTransform()->pan, 0.3);
    // Volume by name, as a tween sets it.
    auto st = ch->soundTransform();
    setProperty(*st, u"volume", Value(0.2));
    ch->setSoundTransform(st);
    EXPECT_DOUBLE_EQ(ch->soundTransform()->volume, 0.2);
}

TEST_F(SoundTest, LoadsOverHttpAndReportsFailures) {
    testsupport::HttpTestServer server;
    server.setDefault("/music.mp3", testsupport::HttpReply::bytes(frames(kMpeg1, 417, 8), "audio/mpeg"));
    server.setDefault("/missing.mp3", testsupport::HttpReply::error(404));

    auto s = make<Sound>();
    std::vector<std::string> events;
    s->addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete"); });
    s->addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { events.push_back("ioError"); });
    s->load(make<URLRequest>(String::fromUtf8(server.url("music.mp3"))));
    EXPECT_THROW(s->load(make<URLRequest>(String(u"http://127.0.0.1/x"))), IOError) << "one load per Sound";
    EXPECT_FALSE(s->play()) << "nothing has arrived yet";
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_NEAR(s->length(), 8 * kMpeg1FrameMs, 1e-9);
    EXPECT_EQ(s->bytesTotal(), 8 * 417);
    EXPECT_TRUE(s->play());

    auto bad = make<Sound>();
    bool failed = false;
    bad->addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { failed = true; });
    bad->load(make<URLRequest>(String::fromUtf8(server.url("missing.mp3"))));
    ASSERT_TRUE(runUntil([&] { return failed; }));
    EXPECT_EQ(bad->length(), 0);
    EXPECT_FALSE(bad->play());
}

}  // namespace
