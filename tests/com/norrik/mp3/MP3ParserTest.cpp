/*
 * Feeds the MP3 parser and the sound loader built on it with byte streams made in memory, and
 * checks frame positions, format bytes, playable sounds and error texts. Small helpers build
 * headers, tags and frames; a fixture stores the result under a URL and answers the file bridge's
 * read requests from that store. The parser gets its answer within the load call, so its frames
 * can be read straight away. The loader reports on a later turn, so its tests must advance the
 * manual clock before they look at events. Picked files are the exception to the store: they are
 * read from a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "com/norrik/mp3/ByteArraySegment.h"
#include "com/norrik/mp3/MP3FileReferenceLoader.h"
#include "com/norrik/mp3/MP3Parser.h"
#include "com/norrik/mp3/MP3SoundEvent.h"
#include "com/norrik/mp3/SoundClassSwfByteCode.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "game/utils/debug/DebugManager.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/FileReference.h"
#include "rt/IOErrorEvent.h"
#include "rt/Function.h"
#include "rt/Sound.h"
#include "support/ManualClockFixture.h"
#include "support/TempDir.h"

namespace {

using com::norrik::mp3::MP3Parser;
using rt::String;

// Returns a copy, 418 bytes long in the tests below, which they may cut or patch without touching
// the shared frame.
std::string silentFrame() {
    const auto& f = com::norrik::mp3::SoundClassSwfByteCode::silentMp3Frame();
    return std::string(f.begin(), f.end());
}

// A frame of `size` bytes: the header word, then zeros.
std::string frame(std::uint32_t header, std::size_t size) {
    // The size must match what the header word implies, or the next frame will not start where the
    // parser expects it. It must also be at least 4 to hold the header.
    std::string f(size, '\0');
    // Writes the highest byte first, as MP3 headers are stored: 0xFFFB9064 becomes FF FB 90 64.
    for (int i = 0; i < 4; ++i) f[i] = static_cast<char>(header >> (24 - 8 * i));
    return f;
}

// Builds a ten-byte ID3v2 header followed by a zero-filled body; the size counts the body only.
std::string id3(std::size_t size) {
    std::string tag = "ID3";
    // The explicit length keeps the two zero bytes, at which a C string would stop.
    tag += std::string("\x03\x00\x00", 3);
    // ID3 sizes carry seven bits in each of four bytes, leaving the top bit clear. For example 257
    // = 2 * 128 + 1 is stored as 00 00 02 01.
    tag += static_cast<char>((size >> 21) & 0x7F);
    tag += static_cast<char>((size >> 14) & 0x7F);
    tag += static_cast<char>((size >> 7) & 0x7F);
    tag += static_cast<char>(size & 0x7F);
    return tag + std::string(size, '\0');
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Local storage as the file bridge's read handler serves it: files by URL.
class MP3Test : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        // Log lines are collected because several tests check the last message or look for a
        // certain one.
        game::utils::Log::setTraceSink([this](const String& line) { trace.push_back(line.toUtf8()); });
        // Plays the part of the native side: it takes the URL and the callback out of the request
        // and looks the URL up in the store.
        game::common::AppFileManager::getInstance()->addReadFileEvent([this](rt::Event& e) {
            auto& request = static_cast<game::mvc::control::MvcEvent&>(e);
            auto data = request.data.as<rt::DynObject>();
            String url = data->getString(u"url");
            auto complete = data->getAs<rt::Function>(u"complete");
            auto it = files.find(url.toUtf8());
            // An unknown URL gets a failed reply with a message and no bytes. An entry with empty
            // contents is still a successful read, and the two lead to different errors.
            auto reply = it == files.end()
                             ? rt::make<game::vo::AppReadFileVO>(url, data->getString(u"type"), false, nullptr,
                                                                 u"cannot read " + url)
                             : rt::make<game::vo::AppReadFileVO>(url, data->getString(u"type"), true,
                                                                 rt::ByteArray::fromBytes(it->second));
            // Answers inside the request itself, so the outcome is known when the parser's load
            // call returns.
            complete->call({rt::Value(reply)});
        });
    }
    // Loads a file into a new parser and collects its frames as (start, length).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> frames(const std::string& bytes,
                                                                 rt::Ref<MP3Parser>* keep = nullptr) {
        // The same name is overwritten on each call, so a test can parse many streams in a row.
        files["a.mp3"] = bytes;
        auto parser = rt::make<MP3Parser>();
        int completes = 0;
        parser->addEventListener(rt::Event::COMPLETE, this, u"t", [&](rt::Event&) { ++completes; });
        parser->loadAndroidFileRef(u"a.mp3");
        // Exactly one completion is expected before frames are asked for; both none and a repeat
        // would fail.
        EXPECT_EQ(completes, 1);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        while (auto f = parser->getNextFrame()) out.emplace_back(f->start, f->length);
        // Hands the parser out so that a test can read its header values and format byte after the
        // frames are used up.
        if (keep) *keep = parser;
        return out;
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> trace;
};

using Frames = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

TEST(MP3Parser, HeaderValidity) {
    struct Case { std::uint32_t word; bool valid; };
    // The first three words are valid. The others are the first word with one field changed, so
    // each failure points at one rule.
    const Case cases[] = {
        {0xFFFB9064, true},  {0xFFFA9240, true},  {0xFFF38000, true},
        {0xFFFBF064, false},  // bitrate index 15
        {0xFFFB0064, false},  // bitrate index 0
        {0xFFFB9C64, false},  // sampling-rate index 3
        {0xFFEB9064, false},  // version index 1
        {0xFFF99064, false},  // layer index 0
        {0xFFFB9066, false},  // emphasis 2
        {0xFFDB9064, false},  // frame sync incomplete
    };
    // Prints the word in hexadecimal on a mismatch, in the same form as the table.
    for (const auto& c : cases) EXPECT_EQ(MP3Parser::isValidHeader(c.word), c.valid) << std::hex << c.word;
}

TEST_F(MP3Test, FrameSizesFromHeaders) {
    // The length is 144 * bit rate / sample rate, cut to a whole number: 144 * 128000 / 44100
    // gives 417. The middle header has the padding bit set and is one byte longer, so the third
    // frame starts at 417 + 418 = 835.
    EXPECT_EQ(frames(frame(0xFFFB9064, 417) + frame(0xFFFB9264, 418) + frame(0xFFFB9064, 417)),
              (Frames{{0, 417}, {417, 418}, {835, 417}}));
    // Here the division is exact: 144 * 320000 / 48000 = 960.
    EXPECT_EQ(frames(repeat(frame(0xFFFBE464, 960), 2)), (Frames{{0, 960}, {960, 960}}));   // 320 kbit/s, 48 kHz
    // MPEG-2 frames hold half as many samples, so the factor is 72: 72 * 64000 / 22050 gives 208.
    EXPECT_EQ(frames(repeat(frame(0xFFF38000, 208), 2)), (Frames{{0, 208}, {208, 208}}));   // MPEG-2, 64 kbit/s, 22050 Hz
}

TEST_F(MP3Test, SilentFramesBehindAnId3Tag) {
    rt::Ref<MP3Parser> parser;
    // The first frame starts after the ten header bytes and the 257 of the tag body, at 267.
    EXPECT_EQ(frames(id3(257) + repeat(silentFrame(), 3), &parser),
              (Frames{{267, 418}, {685, 418}, {1103, 418}}));
    EXPECT_EQ(parser->sampleRate(), 44100u);
    EXPECT_EQ(parser->channels(), 2u);
    // This is the header's two-bit version code, in which 3 means MPEG-1, and not a version
    // number.
    EXPECT_EQ(parser->version(), 3u);
    // The message prints its numbers in hexadecimal: 101 is 257 and 10b is 267.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Found id3v2 header, length 101 bytes. Moving to 10b"), trace.end());
    EXPECT_EQ(trace.back(), "passed eof");
    auto out = rt::make<rt::ByteArray>();
    parser->writeSwfFormatByte(*out);
    // The SWF sound format byte: 2 for MP3 in the high half, then rate code 3 for 44100 Hz, one
    // bit for 16-bit samples and one for stereo, which together make 0x2F.
    EXPECT_EQ(out->get(0), 0x2F);
}

// In the first stream frames lie at 2, 420 and 838, and 420 is the first of them that divides by
// 4. The foreign frame is 144 * 128000 / 48000 = 384 bytes long, so the stream resumes at 418 +
// 384 = 802.
TEST_F(MP3Test, SearchStepsInWordsAndSkipsForeignFrames) {
    // Without a tag the search looks at offsets 0, 4, 8, …: a stream starting at 2 is found at
    // its second frame (420).
    EXPECT_EQ(frames(std::string(2, '\0') + repeat(silentFrame(), 3)), (Frames{{420, 418}, {838, 418}}));
    // A 48 kHz frame inside a 44.1 kHz stream is skipped.
    EXPECT_EQ(frames(silentFrame() + frame(0xFFFB9464, 384) + repeat(silentFrame(), 2)),
              (Frames{{0, 418}, {802, 418}, {1220, 418}}));
    // A cut-off last frame is dropped; a single frame is a whole file.
    EXPECT_EQ(frames(repeat(silentFrame(), 2) + silentFrame().substr(0, 300)), (Frames{{0, 418}, {418, 418}}));
    EXPECT_EQ(frames(silentFrame()), (Frames{{0, 418}}));
}

// A file that is no MP3 stream, or cannot be read, ends in an error event naming it; nothing
// is thrown out of the bridge's answer (it comes on a later turn in the client).
TEST_F(MP3Test, AFileThatDoesNotParseEndsInAnErrorNamingIt) {
    struct Case {
        const char* name;
        const char* url;
        std::string bytes;  // none: the bridge cannot read it
        // The start of the expected text, since some messages go on with details that are not
        // fixed here.
        const char* error;
    };
    // 400 bytes end evenly after steps of four, so the search finishes without a header; with 401
    // a last word read runs past the end, hence the other error. The cut frame has a valid header
    // but only 200 of its 418 bytes.
    const Case cases[] = {
        {"no first header", "text.mp3", std::string(400, 'x'),
         "text.mp3: Error: Could not locate first header. This isn't an MP3 file"},
        {"a read past the end", "odd.mp3", std::string(401, 'x'), "odd.mp3: EOFError"},
        {"a cut first frame", "cut.mp3", silentFrame().substr(0, 200), "cut.mp3: EOFError"},
        {"empty", "empty.mp3", "", "empty.mp3: Error: Could not locate first header"},
        {"flipped bytes", "flipped.mp3", std::string(2912, '<'), "flipped.mp3: "},
        {"unreadable", "missing.mp3", "", "missing.mp3: cannot read missing.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unreadable case must stay out of the store; it is told apart by name because the
        // empty case has no bytes either.
        if (std::string(c.name) != "unreadable") files[c.url] = c.bytes;
        auto parser = rt::make<MP3Parser>();
        int completes = 0;
        std::vector<std::string> errors;
        parser->addEventListener(rt::Event::COMPLETE, this, u"t", [&](rt::Event&) { ++completes; });
        parser->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"t", [&](rt::Event& e) {
            errors.push_back(static_cast<rt::IOErrorEvent&>(e).text.toUtf8());
        });
        EXPECT_NO_THROW(parser->loadAndroidFileRef(String::fromUtf8(c.url)));
        EXPECT_EQ(completes, 0);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        // The text sent to listeners is also the last line logged.
        EXPECT_EQ(trace.back(), errors[0]);
        EXPECT_FALSE(parser->getNextFrame());
    }
    // A failed read is also recorded for the debug console.
    auto lines = game::utils::debug::DebugManager::getInstance()->debugData();
    // One line after six failures: streams that were read but did not parse are not recorded here.
    ASSERT_EQ(lines->length(), 1u);
    EXPECT_EQ(rt::toString(lines->get(0)), String(u"cannot read missing.mp3"));
}

TEST_F(MP3Test, FormatBytes) {
    struct Case { std::string first; int byte; };
    const std::string mono = [] {
        std::string f = silentFrame();
        // The top two bits of the fourth header byte are the channel mode. Changing them leaves
        // the frame length alone, so the stream still parses.
        f[3] = static_cast<char>(0xC0);  // single channel
        return f;
    }();
    // From the first to the second row only the lowest bit, stereo, changes. At 22050 Hz the rate
    // code drops from 3 to 2, giving 0x2B, and at 8000 Hz to 0, giving 0x23. The last frame's size
    // is 72 * 64000 / 8000 = 576.
    const Case cases[] = {
        {silentFrame(), 0x2F},
        {mono, 0x2E},
        {frame(0xFFF38000, 208), 0x2B},          // 22050 Hz stereo
        {frame(0xFFF380C0, 208), 0x2A},          // 22050 Hz mono
        {frame(0xFFE38800, 576), 0x23},          // MPEG-2.5, 8000 Hz: the lowest rate code
    };
    for (const auto& c : cases) {
        rt::Ref<MP3Parser> parser;
        auto got = frames(repeat(c.first, 2), &parser);
        ASSERT_EQ(got.size(), 2u);
        auto out = rt::make<rt::ByteArray>();
        parser->writeSwfFormatByte(*out);
        EXPECT_EQ(out->get(0), c.byte);
    }
}

TEST_F(MP3Test, PlayableSoundFromLocalFile) {
    files["music/sea_high.mp3"] = id3(20) + repeat(silentFrame(), 3);
    auto loader = rt::make<com::norrik::mp3::MP3FileReferenceLoader>();
    std::vector<rt::Ref<com::norrik::mp3::MP3SoundEvent>> events;
    loader->addEventListener(com::norrik::mp3::MP3SoundEvent::COMPLETE, this, u"t", [&](rt::Event& e) {
        // Keeps a reference to the event itself, so its URL and sound can be examined after the
        // dispatch is over.
        events.push_back(rt::as<com::norrik::mp3::MP3SoundEvent>(e.self<rt::Event>()));
    });
    loader->getLocalSound(u"music/sea_high.mp3");
    advance(0);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0]);
    EXPECT_EQ(events[0]->url, String(u"music/sea_high.mp3"));
    ASSERT_TRUE(events[0]->sound);
    // Three frames of 1152 samples at 44100 Hz last about 78.4 ms; the tag adds nothing.
    EXPECT_NEAR(events[0]->sound->length(), 3 * 1152 * 1000.0 / 44100, 0.5);
    EXPECT_TRUE(events[0]->sound->play());

    // The failures come as error events on a later turn, each naming its file.
    std::vector<std::string> errors;
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"t", [&](rt::Event& e) {
        errors.push_back(static_cast<rt::IOErrorEvent&>(e).text.toUtf8());
    });
    files["bad.mp3"] = std::string(64, 'z');
    // Both calls must return normally. The first file is readable but holds no frame header, the
    // second is not in the store.
    for (const char16_t* url : {u"bad.mp3", u"gone.mp3"}) EXPECT_NO_THROW(loader->getLocalSound(url));
    // Nothing may be reported before the clock moves, so a caller has time to react after the call
    // returns.
    EXPECT_TRUE(errors.empty());
    advance(100);
    EXPECT_EQ(events.size(), 1u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("bad.mp3: Error: Could not locate first header", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "gone.mp3: cannot read gone.mp3");
}

TEST_F(MP3Test, PlayableSoundFromAFileReference) {
    testsupport::TempDir dir("mp3");
    testsupport::writeFileBytes(dir.path() / "picked.mp3", id3(10) + repeat(silentFrame(), 2));
    // Only wraps the path and does not look at the disk, so the missing file below gets as far as
    // the loader.
    auto picked = [&](const char* name) {
        return rt::make<rt::FileReference>(rt::make<rt::File>(String::fromUtf8((dir.path() / name).string())));
    };
    auto loader = rt::make<com::norrik::mp3::MP3FileReferenceLoader>();
    std::vector<rt::Ref<com::norrik::mp3::MP3SoundEvent>> events;
    loader->addEventListener(com::norrik::mp3::MP3SoundEvent::COMPLETE, this, u"t", [&](rt::Event& e) {
        events.push_back(rt::as<com::norrik::mp3::MP3SoundEvent>(e.self<rt::Event>()));
    });

    loader->getSound(picked("picked.mp3"));
    // This route is given two turns, where the local one above is given one.
    advance(0);
    advance(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->url, String(u""));  // no getLocalSound yet
    ASSERT_TRUE(events[0]->sound);
    // Two frames last about 52.2 ms.
    EXPECT_NEAR(events[0]->sound->length(), 2 * 1152 * 1000.0 / 44100, 0.5);

    files["music/a.mp3"] = repeat(silentFrame(), 2);
    loader->getLocalSound(u"music/a.mp3");
    loader->getSound(picked("picked.mp3"));
    advance(0);
    advance(0);
    ASSERT_EQ(events.size(), 3u);
    // A picked file does not set the URL, so its event carries whatever path the loader was last
    // given.
    EXPECT_EQ(events[2]->url, String(u"music/a.mp3"));  // the path of the last getLocalSound

    std::vector<std::string> errors;
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"t", [&](rt::Event& e) {
        errors.push_back(static_cast<rt::IOErrorEvent&>(e).text.toUtf8());
    });
    loader->getSound(picked("missing.mp3"));
    advance(0);
    advance(0);
    EXPECT_EQ(events.size(), 3u);
    ASSERT_EQ(errors.size(), 1u);
    // The message begins with the bare file name, without its directory, followed by the text form
    // of the underlying event.
    EXPECT_EQ(errors[0].rfind("missing.mp3: [IOErrorEvent", 0), 0u) << errors[0];
    // A null reference is a caller's error and is thrown at once, unlike read failures, which
    // arrive as events.
    EXPECT_THROW(loader->getSound(nullptr), rt::TypeError);
}

}  // namespace
