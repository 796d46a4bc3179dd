// Hostile input for the game's parsers: valid seed inputs, mutated many times over by a seeded
// generator (byte flips, truncation, random insertions, duplicated and deleted chunks, huge
// length fields). Each call must return or throw the parser's documented rt::Error; a crash,
// hang or sanitizer report is a fault. Reproducers of faults found stay as table rows.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "com/norrik/mp3/ByteArraySegment.h"
#include "com/norrik/mp3/MP3Parser.h"
#include "com/norrik/mp3/SoundClassSwfByteCode.h"
#include "com/norrik/utils/MyImageLoader.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/net/JsonMessageSplitter.h"
#include "game/utils/Log.h"
#include "game/utils/gzip/GZIPBytesEncoder.h"
#include "game/utils/gzip/GZIPFile.h"
#include "game/utils/zip/ZipEntry.h"
#include "game/utils/zip/ZipReader.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Function.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/Mutator.h"
#include "support/PngFile.h"

namespace {

using testsupport::fuzz;
using testsupport::Mutator;

// Builds repeatable content of exactly n bytes, so a failing run can be repeated. The salt shifts
// the numbers: with salt 1 the text starts "cargo 1;cargo 920;cargo 839;". Whole pieces are added
// until n is reached and the last one is cut, so n = 0 gives an empty string.
std::string text(std::size_t n, std::uint32_t salt) {
    std::string s;
    for (std::size_t i = 0; s.size() < n; ++i) s += "cargo " + std::to_string((i * 7919 + salt) % 1000) + ";";
    s.resize(n);
    return s;
}

TEST(BadInputZip, MutatedArchives) {
    // The seeds cover deflated (8) and stored (0) entries, a directory, two entries sharing one
    // name, and an archive with no entries.
    const std::vector<std::string> seeds = {
        ziptest::zipBytes({{"vip.gz", text(300, 1), 8, ""}, {"dir/", "", 0, ""}, {"dir/a.xml", "<a x=\"1\"/>", 0, "c"}}),
        ziptest::zipBytes({{"same", text(40, 2), 8, ""}, {"same", text(90, 3), 0, "second"}}),
        ziptest::zipBytes({}),
    };
    fuzz("ZipReader", 11, seeds, 3000, [](const std::string& in, Mutator&) {
        auto bytes = rt::ByteArray::fromBytes(in);
        auto zip = rt::make<game::utils::zip::ZipReader>(bytes);
        // The catch sits inside the loop so that one damaged entry does not keep the entries after
        // it from being read.
        for (const auto& entry : zip->entries()) {
            try {
                auto content = zip->getInput(entry);
                // Content that is returned must be as long as the entry declares; a mismatch has
                // to end in rt::IOError, not in short or surplus data.
                EXPECT_EQ(static_cast<std::int64_t>(content->size()), entry->size());
            } catch (const rt::IOError&) {
            }
        }
        // The second way in, by name instead of by entry. With a duplicated name several entries
        // answer to one string, and damaged names are looked up as they were read.
        for (std::size_t i = 0; i < zip->names()->length(); ++i) {
            try {
                (void)zip->getFile(rt::toString(zip->names()->get(i)));
            } catch (const rt::IOError&) {
            }
        }
    });
}

// An archive whose one deflated entry claims far more content than its data could inflate to.
TEST(BadInputZip, DeclaredSizeBeyondWhatTheDataHolds) {
    std::string zip = ziptest::zipBytes({{"big", text(100, 6), 8, ""}});
    const std::size_t central = zip.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // The archive's first local header starts at byte 0, so its size field is at 22; the central
    // record holds the same field 24 bytes after its signature. Both are changed so that the two
    // headers still agree and the claim itself is what gets tested.
    for (std::size_t at : {std::size_t(22), central + 24})  // local and central uncompressed size
        for (int k = 0; k < 4; ++k) zip[at + k] = static_cast<char>((0x3FFFFFFFu >> (8 * k)) & 0xFF);
    auto reader = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(zip));
    // The false size does not stop the archive from being listed; the error is due only when the
    // content is read.
    ASSERT_EQ(reader->entries().size(), 1u);
    EXPECT_THROW(reader->getFile(u"big"), rt::IOError);
}

// One member with every optional header field.
std::string gzipWithAllFields(const std::string& content) {
    auto body = rt::ByteArray::fromBytes(content);
    body->deflate();
    // The flag byte 0x1e is 2 + 4 + 8 + 16, announcing the header checksum, extra field, name and
    // comment added below. gzip fixes their order, so these lines cannot be swapped. The explicit
    // lengths keep the zero bytes, which would otherwise end the literal.
    std::string out("\x1f\x8b\x08\x1e\x01\x02\x03\x04\x00\x03", 10);
    // A two-byte little-endian length, 4, and then that many bytes. The literal is split because
    // "\x00abcd" would be read as one long hex escape.
    out += std::string("\x04\x00" "abcd", 6);  // FEXTRA
    out += std::string("name.txt\0", 9);      // FNAME
    out += std::string("a comment\0", 10);    // FCOMMENT
    out += std::string("\x12\x34", 2);         // FHCRC (not checked)
    out += std::string(body->view());
    // The trailer covers the content before compression: its CRC-32, then its length, both
    // little-endian. For 200 bytes the length reads C8 00 00 00.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
    for (int i = 0; i < 4; ++i) out += static_cast<char>((crc >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((content.size() >> (8 * i)) & 0xFF);
    return out;
}

TEST(BadInputGzip, MutatedMembers) {
    game::utils::gzip::GZIPBytesEncoder encoder;
    auto plain = encoder.compressToByteArray(rt::ByteArray::fromBytes(text(500, 4)));
    const std::vector<std::string> seeds = {std::string(plain->view()), gzipWithAllFields(text(200, 5)),
                                            gzipWithAllFields("")};
    fuzz("GZIPBytesEncoder", 22, seeds, 3000, [&](const std::string& in, Mutator& m) {
        auto src = rt::ByteArray::fromBytes(in);
        // The mutator picks one of two entry points for each input: full decompression, or parsing
        // the member without inflating it here.
        if (m.below(2)) {
            auto out = encoder.uncompressToByteArray(src);
            // The output must come back rewound, so that a caller reads it from its first byte.
            EXPECT_EQ(out->position(), 0u);
        } else {
            auto member = encoder.parseGZIPData(src, u"x");
            // The compressed part is a slice of the input, so a damaged header must not make it
            // longer than the input.
            EXPECT_LE(member->getCompressedData()->size(), in.size());
        }
    });
}

// Local storage as the file bridge's read handler serves it: files by URL.
class BadInputMP3 : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::utils::Log::setTraceSink([](const rt::String&) {});
        game::common::AppFileManager::getInstance()->addReadFileEvent([this](rt::Event& e) {
            auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
            // The request carries its own callback, which is called before this handler returns.
            // The test relies on that: it asks for frames straight after loading, without
            // advancing the clock.
            auto complete = data->getAs<rt::Function>(u"complete");
            auto reply = rt::make<game::vo::AppReadFileVO>(data->getString(u"url"), data->getString(u"type"), true,
                                                           rt::ByteArray::fromBytes(file));
            complete->call({rt::Value(reply)});
        });
    }
    // The bytes given for whatever URL is requested; set it before the parser loads.
    std::string file;
};

// Writes the header big-endian, so 0xFFFB9464 becomes FF FB 94 64, and leaves the rest zero. The
// size must be at least 4, and should be the length the header implies for the next frame to start
// where the parser looks for it.
std::string frame(std::uint32_t header, std::size_t size) {
    std::string f(size, '\0');
    for (int i = 0; i < 4; ++i) f[i] = static_cast<char>(header >> (24 - 8 * i));
    return f;
}

TEST_F(BadInputMP3, MutatedFiles) {
    const auto& silent = com::norrik::mp3::SoundClassSwfByteCode::silentMp3Frame();
    const std::string one(silent.begin(), silent.end());
    // A ten-byte tag header whose last byte, 0x20, declares the 32 bytes of tag body added next,
    // 42 bytes in all. As the last seed it stands alone, a file with a tag and no frame.
    std::string id3("ID3\x03\x00\x00\x00\x00\x00\x20", 10);
    id3 += std::string(32, '\0');
    const std::vector<std::string> seeds = {
        one + one + one,
        id3 + one + frame(0xFFFB9464, 384) + one,
        frame(0xFFF3A4C4, 288) + frame(0xFFF3A4C4, 288),  // MPEG-2
        id3,
    };
    fuzz("MP3Parser", 33, seeds, 2000, [&](const std::string& in, Mutator&) {
        file = in;
        auto parser = rt::make<com::norrik::mp3::MP3Parser>();
        parser->loadAndroidFileRef(u"a.mp3");
        // Frames never reach past the data, and the walk ends.
        std::size_t frames = 0;
        while (auto f = parser->getNextFrame()) {
            // The sum is taken in 64 bits so that a huge start or length cannot wrap round and
            // pass the check.
            EXPECT_LE(static_cast<std::uint64_t>(f->start) + f->length, in.size());
            // Frames cannot outnumber the input's bytes, so a parser that stops moving forward
            // fails here instead of looping for ever.
            ASSERT_LE(++frames, in.size());
        }
        // The format bytes are asked for even when the walk found no frame at all.
        rt::ByteArray format;
        parser->writeSwfFormatByte(format);
    });
}

TEST(BadInputJsonMessageSplitter, MutatedStreams) {
    // Three messages that mislead a plain brace counter: braces and escaped quotes inside strings,
    // an escaped backslash just before a closing quote, whitespace between messages and raw
    // multi-byte UTF-8.
    const std::string stream =
        R"({"op":1,"msg":"hi \"there\" {not a brace}","list":[1,{"a":"}"}]})"
        "  \r\n"
        R"({"op":2,"text":"caf\u00e9 \\"})"
        "{\"op\":3,\"u\":\"\xe4\xb8\xad\"}";
    fuzz("JsonMessageSplitter", 44, {stream}, 3000, [](const std::string& in, Mutator& m) {
        // Some runs use the default limit and the others one of at least 16 bytes, small enough
        // for the seed's own messages to exceed it.
        const std::size_t max = m.below(2) ? game::net::JsonMessageSplitter::kDefaultMaxMessageBytes : 16 + m.below(48);
        game::net::JsonMessageSplitter splitter(max);
        std::size_t at = 0;
        while (at < in.size()) {
            // At least one byte each time, so the loop ends; small pieces cut messages in the
            // middle of strings, escapes and UTF-8 sequences. The last substr is shortened to what
            // remains.
            std::size_t piece = 1 + m.below(24);
            for (const std::string& msg : splitter.push(std::string_view(in).substr(at, piece))) {
                ASSERT_GE(msg.size(), 2u);
                EXPECT_EQ(msg.front(), '{');
                // The splitter may end a message on either closing bracket, so a mutated one can
                // be cut out and still be invalid JSON; the parse below may then throw JSONError.
                EXPECT_TRUE(msg.back() == '}' || msg.back() == ']');
                EXPECT_LE(msg.size(), max + 1);
                try {
                    (void)rt::JSON::parse(std::string_view(msg));
                } catch (const rt::JSONError&) {
                }
            }
            at += piece;
            // Checked after every push, so unfinished input cannot pile up past the limit while
            // the splitter waits for a closing brace.
            EXPECT_LE(splitter.pending(), max + 1);
        }
    });
}

// A small RGBA picture as a PNG file whose rows use every filter type.
std::string makePng(std::uint32_t w, std::uint32_t h) {
    // Each row is one filter byte followed by w * 4 sample bytes, so a 5 by 4 picture takes 4 * 21
    // = 84 bytes.
    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        raw += static_cast<char>(y % 5);  // every filter type
        for (std::uint32_t x = 0; x < w * 4; ++x) raw += static_cast<char>((x * 37 + y * 11) & 0xFF);
    }
    return testsupport::encodePng(w, h, raw);
}

std::string makeJpeg(int w, int h, bool progressive) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler must be set before the compressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and progressive
    // mode come after, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and varies the pattern
    // from row to row.
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>(i * 13 + info.next_scanline * 7);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // mem and size are final only after jpeg_finish_compress. The library allocated the buffer and
    // destroying the compressor does not release it, so it is copied and then freed here.
    std::string out(reinterpret_cast<const char*>(mem), size);
    std::free(mem);
    return out;
}

class BadInputImage : public ManualClockFixture {};

TEST_F(BadInputImage, MutatedPictures) {
    const std::vector<std::string> seeds = {makePng(5, 4), makeJpeg(9, 7, false), makeJpeg(8, 8, true)};
    // One decoder serves every run, so state left by a damaged picture would show up in the next
    // decoding.
    auto decoder = rt::make<com::norrik::utils::MyImageLoader::ImageDecoder>();
    int completes = 0, errors = 0;
    decoder->addEventListener(rt::Event::COMPLETE, this, u"c", [&](rt::Event&) { ++completes; });
    decoder->addEventListener(rt::IOErrorEvent::IO_ERROR, this, u"e", [&](rt::Event&) { ++errors; });
    fuzz("MyImageLoader", 55, seeds, 1500, [&](const std::string& in, Mutator&) {
        const int before = completes + errors;
        decoder->loadBytes(rt::ByteArray::fromBytes(in));
        // The clock is moved on before counting, to let an answer that is not given within
        // loadBytes arrive.
        advance(1);
        // Exactly one answer per decoding: a picture, or an input/output error.
        EXPECT_EQ(completes + errors, before + 1);
    });
    // Both outcomes must occur over the runs; a decoder that answered everything with an error, or
    // everything with a picture, would satisfy the check above.
    EXPECT_GE(completes, 3);
    EXPECT_GT(errors, 0);
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
