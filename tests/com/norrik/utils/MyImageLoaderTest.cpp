/*
 * Follows a picture from bytes to pixels: handed straight to the inner loader, fetched from a
 * local content server, or read from the application folder. The fixture listens on the outer
 * image loader and collects its event names in order, and the tests compare that list after
 * advancing the clock or waiting. Decoder failures are reported by the inner loader alone, so
 * tests that expect them add a listener there. Successful loads end in a pixel by pixel comparison
 * with the source colours.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "com/norrik/utils/MyImageLoader.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "support/ContentServer.h"
#include "support/ManualClockFixture.h"
#include "support/TempDir.h"
#include "support/PngFile.h"

namespace {

using com::norrik::utils::MyImageLoader;

// A small RGBA picture as a PNG file (8-bit, no filtering).
std::string makePng(std::uint32_t w, std::uint32_t h, const std::vector<std::uint32_t>& argb) {
    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        // Each PNG row starts with a filter byte, and 0 means unfiltered. A row 3 pixels wide
        // therefore takes 1 + 3 * 4 = 13 bytes.
        raw += '\0';
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint32_t p = argb[y * w + x];
            // The input is ARGB but PNG stores RGBA, so alpha goes last: 0x8000FF00 is written as
            // 00 FF 00 80.
            raw += static_cast<char>(p >> 16);
            raw += static_cast<char>(p >> 8);
            raw += static_cast<char>(p);
            raw += static_cast<char>(p >> 24);
        }
    }
    return testsupport::encodePng(w, h, raw);
}

// Opaque, half transparent and fully transparent pixels are mixed. 0x000000FF keeps its blue only
// if colours are not multiplied by alpha on the way.
const std::vector<std::uint32_t> kPixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x12345678, 0xFF000000};

class MyImageLoaderTest : public StorageFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, before the loader is created and any listener is
        // added.
        StorageFixture::SetUp();
        image = rt::make<MyImageLoader>();
        for (const char16_t* type : {rt::Event::OPEN, rt::ProgressEvent::PROGRESS, rt::Event::COMPLETE,
                                     rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
            image->addEventListener(type, this, type, [this](rt::Event& e) {
                events.push_back(e.type().toUtf8());
                // Whatever stage caused the event, listeners must see the outer image loader as
                // its target, not the inner one.
                EXPECT_EQ(e.target(), image.get());
            });
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    void checkPicture() {
        ASSERT_TRUE(image->loader()->content());
        auto data = image->loader()->content()->bitmapData();
        ASSERT_EQ(data->width(), 3);
        ASSERT_EQ(data->height(), 2);
        // Maps a flat index to column and row: i = 4 is x 1, y 1.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(data->getPixel32(i % 3, i / 3), kPixels[i]) << i;
    }
    rt::Ref<MyImageLoader> image;
    std::vector<std::string> events;
};

TEST_F(MyImageLoaderTest, DecodesBytesHandedToTheLoader) {
#ifndef NAVAL_IMAGE_CODECS
    GTEST_SKIP() << "image codecs are not built in";
#endif
    // This skips the download stage, which is why "complete" arrives without an "open" before it.
    image->loader()->loadBytes(rt::ByteArray::fromBytes(makePng(3, 2, kPixels)));
    EXPECT_TRUE(events.empty());  // the picture is announced on a later turn
    advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    checkPicture();
}

TEST_F(MyImageLoaderTest, CorruptBytesGiveNoCompletion) {
    std::string png = makePng(3, 2, kPixels);
    // The first 40 bytes keep the PNG signature and the header chunk, 8 + 25 bytes, so the damage
    // lies in what follows.
    std::string corrupt = png.substr(0, 40) + std::string(30, '\x55');
    int decoderErrors = 0;
    image->loader()->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"dec", [&](rt::Event&) { ++decoderErrors; });
    for (const std::string& bytes : {corrupt, std::string("GIF89a not a picture"), std::string("\xFF\xD8\xFF\xE0 junk", 9)}) {
        image->loader()->loadBytes(rt::ByteArray::fromBytes(bytes));
        // One turn per input lets each failure arrive before the next load begins; three inputs
        // must give exactly three errors.
        advance(0);
    }
    // The outer loader stays silent when decoding fails: neither a completion nor an ioError is
    // passed on.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(decoderErrors, 3);
    EXPECT_FALSE(image->loader()->content());
}

TEST_F(MyImageLoaderTest, LoadsFromUrl) {
#ifndef NAVAL_IMAGE_CODECS
    GTEST_SKIP() << "image codecs are not built in";
#endif
    // Declared before the server so that it is destroyed after it; the folder exists for as long
    // as files are served from it.
    const testsupport::TempDir root("imgloader");
    testsupport::writeFileBytes(root.path() / "ship.png", makePng(3, 2, kPixels));
    testsupport::writeFileBytes(root.path() / "empty.png", "");
    testsupport::ContentServer server(root.path());

    image->load(rt::String::fromUtf8(server.url("ship.png")));
    ASSERT_TRUE(runUntil([&] { return !events.empty() && events.back() == "complete"; }));
    // Only the first event and the number of completions are fixed, since progress events may come
    // in between.
    EXPECT_EQ(events.front(), "open");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
    checkPicture();

    // Old names have to go first, or the wait below could look at the events of the previous load.
    events.clear();
    image->load(rt::String::fromUtf8(server.url("missing.png")));
    ASSERT_TRUE(runUntil([&] { return !events.empty() && events.back() == "ioError"; }));
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);

    // An empty download is no picture: the decoding stage says so, the image loader completes not.
    events.clear();
    int decoderErrors = 0;
    image->loader()->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"dec", [&](rt::Event&) { ++decoderErrors; });
    image->load(rt::String::fromUtf8(server.url("empty.png")));
    ASSERT_TRUE(runUntil([&] { return decoderErrors > 0; }));
    EXPECT_EQ(decoderErrors, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
}

// An address without a scheme is a file of the application folder.
TEST_F(MyImageLoaderTest, ReadsAFileOfTheApplicationFolder) {
#ifndef NAVAL_IMAGE_CODECS
    GTEST_SKIP() << "image codecs are not built in";
#endif
    testsupport::writeFileBytes(appRoot() / "img" / "ship.png", makePng(3, 2, kPixels));
    struct Row {
        const char* url;
        std::vector<std::string> events;
    };
    // A query after the file name does not affect the lookup, and a path that climbs out of the
    // folder is a securityError, not an ioError. Neither kind of failure is preceded by "open".
    const Row rows[] = {
        {"img/ship.png", {"open", "complete"}},
        {"app:/img/ship.png?v=2", {"open", "complete"}},
        {"img/missing.png", {"ioError"}},
        {"../outside.png", {"securityError"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        events.clear();
        image->load(rt::String::fromUtf8(row.url));
        EXPECT_TRUE(events.empty()) << "answered on a later turn";
        ASSERT_TRUE(runUntil([&] { return events.size() >= row.events.size(); }));
        // The wait stops at the expected number of events; one more turn gives a surplus event the
        // chance to show up before the exact comparison.
        advance(0);
        EXPECT_EQ(events, row.events);
        if (row.events.back() == "complete") checkPicture();
    }
    // A load closed before its turn says nothing.
    events.clear();
    image->load(u"img/ship.png");
    image->close();
    // Two turns cover both the read and an answer that would come one turn after it.
    advance(0);
    advance(0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
