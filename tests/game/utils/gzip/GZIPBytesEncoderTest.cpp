/*
 * Tests a CRC-32 generator and a gzip encoder and decoder, both on round trips and on members put
 * together byte by byte. Member writes headers and trailers that the round trips don't reach, such
 * as optional fields, a wrong checksum or a wrong size. Arrays carry a read position that matters
 * throughout: decoding starts from it, so an array that has just been written must be rewound
 * first. Failures are told apart by error name and message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/utils/gzip/CRC32Generator.h"
#include "game/utils/gzip/GZIPBytesEncoder.h"
#include "game/utils/gzip/GZIPFile.h"
#include "rt/ByteArray.h"
#include "rt/Capabilities.h"
#include "rt/Date.h"
#include "rt/Error.h"

using game::utils::gzip::CRC32Generator;
using game::utils::gzip::GZIPBytesEncoder;
using game::utils::gzip::GZIPFile;

namespace {

rt::Ref<rt::ByteArray> bytes(std::string_view s) { return rt::ByteArray::fromBytes(s); }

std::string str(const rt::ByteArray& b) { return std::string(b.view()); }

// A member built by hand: header with the given flags and optional fields, raw DEFLATE data
// of `content`, and a trailer (CRC and ISIZE may be overridden).
struct Member {
    std::string content = "hello gzip";
    int flags = 0;
    std::string extra, fname, fcomment;
    // A negative value means the true one is computed from content; zero or more is written as it
    // stands, so a trailer can disagree with the data.
    long crc = -1, isize = -1;

    rt::Ref<rt::ByteArray> build() const {
        auto out = rt::make<rt::ByteArray>();
        // Gzip stores its multi-byte numbers low byte first, so this has to come before the first
        // writeShort or writeUnsignedInt.
        out->setEndian(rt::ByteArray::kLittleEndian);
        for (int b : {0x1F, 0x8B, 8, flags}) out->writeByte(b);
        out->writeUnsignedInt(0);
        out->writeByte(0);
        out->writeByte(3);
        // The format fixes this order whatever flags are set: extra field with its length, name,
        // comment, header CRC. The two texts carry no length and end at a zero byte.
        if (flags & 0x04) {
            out->writeShort(static_cast<int>(extra.size()));
            out->writeRaw(extra);
        }
        if (flags & 0x08) out->writeRaw(fname + std::string(1, '\0'));
        if (flags & 0x10) out->writeRaw(fcomment + std::string(1, '\0'));
        // A fixed number, not one computed from the header; the parse case that sets this flag
        // still expects success.
        if (flags & 0x02) out->writeShort(0x1234);
        auto data = bytes(content);
        data->deflate();
        out->writeBytes(*data);
        // deflate() has replaced the bytes in data, and the checksum covers the uncompressed
        // content, so it needs a fresh array.
        auto raw = bytes(content);
        out->writeUnsignedInt(crc >= 0 ? static_cast<std::uint32_t>(crc) : CRC32Generator().generateCRC32(raw));
        out->writeUnsignedInt(isize >= 0 ? static_cast<std::uint32_t>(isize) : static_cast<std::uint32_t>(content.size()));
        // Writing left the position at the end, where a decoder would find nothing to read.
        out->setPosition(0);
        return out;
    }
};

TEST(CRC32Generator, KnownVectors) {
    struct Case {
        std::string data;
        std::uint32_t crc;
    } cases[] = {
        {"123456789", 0xCBF43926u},
        {"", 0u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    CRC32Generator gen;
    for (const Case& c : cases) {
        auto b = bytes(c.data);
        b->setPosition(3 < c.data.size() ? 3 : 0);
        std::uint32_t pos = b->position();
        EXPECT_EQ(gen.generateCRC32(b), c.crc) << c.data;
        EXPECT_EQ(b->position(), pos);  // position neither used nor moved
    }
}

TEST(GZIPBytesEncoder, RoundTripsAnyContent) {
    std::string big;
    // The largest product, 99999 * 7919 = 791892081, fits an int. As 251 is prime and does not
    // divide 7919, the bytes take each value from 0 to 250, zero bytes included.
    for (int i = 0; i < 100000; ++i) big += static_cast<char>((i * 7919) % 251);
    GZIPBytesEncoder enc;
    for (const std::string& content : {std::string(), std::string("a"), std::string("中文 text"), big}) {
        auto src = bytes(content);
        // A position of 1 shows that compression takes the array from its start; a one-byte or
        // empty source stays at 0.
        src->setPosition(1 < content.size() ? 1 : 0);
        std::uint32_t pos = src->position();
        auto gz = enc.compressToByteArray(src);
        EXPECT_EQ(str(*src), content);  // source untouched
        EXPECT_EQ(src->position(), pos);
        EXPECT_EQ(gz->position(), gz->length());
        gz->setPosition(0);  // members are read from the position on
        auto back = enc.uncompressToByteArray(gz);
        EXPECT_EQ(back->position(), 0u);
        EXPECT_EQ(str(*back), content);
    }
}

TEST(GZIPBytesEncoder, HeaderAndTrailerOfCompressedMember) {
    GZIPBytesEncoder enc;
    auto gz = enc.compressToByteArray(bytes(""));
    const std::uint8_t* p = gz->data();
    EXPECT_EQ(p[0], 0x1F);
    EXPECT_EQ(p[1], 0x8B);
    EXPECT_EQ(p[2], 8);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(std::string(gz->view().substr(4, 4)), std::string(4, '\0'));  // no time stamp
    EXPECT_EQ(p[8], 4);
    // For empty content both trailer fields, CRC and length, are 0.
    EXPECT_EQ(std::string(gz->view().substr(gz->length() - 8)), std::string(8, '\0'));

    auto stamped = enc.compressToByteArray(bytes("x"), rt::make<rt::Date>(1404748800000.0));
    // 1404748800000 ms is 1404748800 s, or 0x53BAC400, stored low byte first as 00 C4 BA 53. The
    // literal needs its explicit length because it starts with a zero byte.
    EXPECT_EQ(std::string(stamped->view().substr(4, 4)), std::string("\x00\xC4\xBA\x53", 4));
}

TEST(GZIPBytesEncoder, OsByteFollowsTheReportedOperatingSystem) {
    struct Case {
        const char16_t* os;
        int byte;
    } cases[] = {{u"Windows 7", 11}, {u"Mac OS X 10.9", 7}, {u"Linux", 3}, {u"iPhone OS 7.1", 3}};
    // One encoder serves the whole table, so the system has to be looked up at each compression,
    // not when the encoder is built. In the format 11 is NTFS, 7 Macintosh and 3 Unix.
    GZIPBytesEncoder enc;
    for (const Case& c : cases) {
        rt::Capabilities::setOs(c.os);
        auto gz = enc.compressToByteArray(bytes("x"));
        EXPECT_EQ(gz->data()[9], c.byte) << rt::String(c.os);
    }
}

TEST(GZIPBytesEncoder, ParseSplitsOptionalFields) {
    GZIPBytesEncoder enc;
    struct Case {
        int flags;
        const char* name;
        const char* comment;
    } cases[] = {
        {0x00, nullptr, nullptr},
        {0x08, "data.json", nullptr},
        {0x10, nullptr, "a comment"},
        {0x08 | 0x10 | 0x04 | 0x02 | 0x01, "名字.txt", "c"},
    };
    for (const Case& c : cases) {
        Member m;
        m.flags = c.flags;
        m.extra = "xy";
        m.fname = c.name ? c.name : "";
        m.fcomment = c.comment ? c.comment : "";
        auto src = m.build();
        rt::Ref<GZIPFile> f = enc.parseGZIPData(src);
        EXPECT_EQ(f->gzipFileName(), rt::String(u""));
        EXPECT_EQ(f->headerFileName(), c.name ? rt::String::fromUtf8(c.name) : rt::String());
        EXPECT_EQ(f->headerComment(), c.comment ? rt::String::fromUtf8(c.comment) : rt::String());
        EXPECT_EQ(f->originalFileSize(), m.content.size());
        EXPECT_EQ(src->endian(), rt::String(rt::ByteArray::kLittleEndian));
        EXPECT_EQ(src->position(), src->length());
        // Each call hands out its own array, so inflating copy1 in place does not touch copy2.
        auto copy1 = f->getCompressedData(), copy2 = f->getCompressedData();
        EXPECT_NE(copy1, copy2);
        EXPECT_EQ(str(*copy1), str(*copy2));
        copy1->inflate();
        EXPECT_EQ(str(*copy1), m.content);
        // A new member is built because parsing left src at its end.
        EXPECT_EQ(str(*enc.uncompressToByteArray(m.build())), m.content);
    }
    EXPECT_EQ(enc.parseGZIPData(Member().build(), u"chat")->gzipFileName(), rt::String(u"chat"));
}

TEST(GZIPBytesEncoder, CorruptMembersFailWithTheCodecsErrors) {
    const rt::String notStructure = u"The specified data is not in GZIP file format structure.";
    const rt::String notData = u"The specified source is not a GZIP file format file or data.";
    // Overwrites one header byte: offsets 0 to 3 are ID1, ID2, the method and the flags.
    auto patched = [](std::size_t at, std::uint8_t v) {
        auto b = Member().build();
        b->set(at, v);
        return b;
    };
    // Keeping 6 bytes cuts into the ten-byte header; keeping 14 leaves 4 after it, fewer than the
    // trailer's 8.
    auto truncated = [](std::size_t keep) {
        auto b = Member().build();
        b->setLength(static_cast<std::uint32_t>(keep));
        return b;
    };
    using namespace std::string_literals;
    // The s suffix keeps the full length; read as a plain C string the literal would end at its
    // first zero byte, the fourth.
    std::string garbage = "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03not deflate at all\0\0\0\0\0\0\0\0"s;
    Member badCrc;
    badCrc.crc = 0xDEADBEEF;
    Member bigSize;
    // The content is 10 bytes long, so this is one too many.
    bigSize.isize = 11;
    Member smallSize;
    smallSize.isize = 3;
    Member oversize;
    oversize.isize = GZIPBytesEncoder::kMaxUncompressedSize + 1;
    // Header and trailer with nothing between them. CRC and size 0 would fit empty content, but
    // even that needs a DEFLATE block, so this has to fail.
    std::string emptyBody = "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03\0\0\0\0\0\0\0\0"s;

    struct Case {
        const char* what;
        rt::Ref<rt::ByteArray> src;
        const char* errorName;
        rt::String message;  // null: any message
    } cases[] = {
        {"bad ID1", patched(0, 0x1E), "IllegalOperationError", notStructure},
        {"bad ID2", patched(1, 0x8C), "IllegalOperationError", notStructure},
        {"bad CM", patched(2, 7), "IllegalOperationError", notStructure},
        {"reserved flag 0x20", patched(3, 0x20), "IllegalOperationError", notStructure},
        {"reserved flag 0x80", patched(3, 0x80), "IllegalOperationError", notStructure},
        {"bad CRC", badCrc.build(), "IllegalOperationError", notData},
        {"ISIZE too big", bigSize.build(), "IllegalOperationError", notData},
        {"ISIZE too small", smallSize.build(), "IllegalOperationError", notData},
        {"oversize", oversize.build(), "IllegalOperationError", notData},
        {"not deflate", bytes(garbage), "IllegalOperationError", notData},
        {"empty body", bytes(emptyBody), "IllegalOperationError", notData},
        {"truncated in header", truncated(6), "EOFError", nullptr},
        {"truncated before trailer", truncated(14), "EOFError", nullptr},
        {"empty", bytes(""), "EOFError", nullptr},
    };
    GZIPBytesEncoder enc;
    for (const Case& c : cases) {
        try {
            enc.uncompressToByteArray(c.src);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.name().toUtf8(), c.errorName) << c.what;
            if (!c.message.isNull()) {
                EXPECT_EQ(e.message(), c.message) << c.what;
            }
        }
    }
}

TEST(GZIPBytesEncoder, NullArgumentsFail) {
    GZIPBytesEncoder enc;
    try {
        enc.compressToByteArray(nullptr);
        FAIL();
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.message(), rt::String(u"src can't be null."));
    }
    try {
        enc.parseGZIPData(nullptr);
        FAIL();
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.message(), rt::String(u"The srcBytes ByteArray can't be null."));
    }
}

}  // namespace
