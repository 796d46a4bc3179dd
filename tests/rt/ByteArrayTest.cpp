/*
 * Checks rt::ByteArray by writing, reading and resizing small buffers and comparing the results as
 * hex text, strings, positions and exceptions. Reads and writes share one position, so the
 * round-trip tests write, move back to 0 and read in the same order. Tests of failing calls often
 * look at the data or position afterwards as well, because a refused operation must leave the
 * array usable. Compression is checked against itself, against zlib directly, and with damaged or
 * oversized streams.
 */
#include "rt/ByteArray.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <functional>
#include <string>

#include "rt/Error.h"
#include "rt/Reflection.h"

namespace {

using rt::ByteArray;
using rt::Ref;
using rt::String;

// Takes the high four bits of each byte first, so 0xFE becomes "fe" and the text follows the order
// of the bytes in memory.
std::string hex(const ByteArray& b) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t c : b.bytes()) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

TEST(ByteArray, DefaultsAndEndian) {
    ByteArray b;
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.endian().toUtf8(), "bigEndian");
    // A refused name must leave the earlier byte order in force, which the next line confirms.
    EXPECT_THROW(b.setEndian(u"middle"), rt::ArgumentError);
    EXPECT_EQ(b.endian().toUtf8(), "bigEndian");
}

// Runs each writer on two new arrays, one left at the big-endian default and one switched to
// little-endian. Single bytes look the same in both.
TEST(ByteArray, WritesInBothByteOrders) {
    // Values wider than their field keep the low bits: 0x12345678 written as a short leaves 5678.
    // In the "utf" row only the two-byte length changes order, 0002 against 0200, while the UTF-8
    // bytes c3a9 stay put.
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> write;
        const char* big;
        const char* little;
    } cases[] = {
        {"byte", [](ByteArray& b) { b.writeByte(-2); }, "fe", "fe"},
        {"boolean", [](ByteArray& b) { b.writeBoolean(true); }, "01", "01"},
        {"short", [](ByteArray& b) { b.writeShort(0x1234); }, "1234", "3412"},
        {"short low bits", [](ByteArray& b) { b.writeShort(0x12345678); }, "5678", "7856"},
        {"int", [](ByteArray& b) { b.writeInt(-2); }, "fffffffe", "feffffff"},
        {"uint", [](ByteArray& b) { b.writeUnsignedInt(0x01020304); }, "01020304", "04030201"},
        {"float", [](ByteArray& b) { b.writeFloat(1.0); }, "3f800000", "0000803f"},
        {"double", [](ByteArray& b) { b.writeDouble(1.0); }, "3ff0000000000000", "000000000000f03f"},
        {"utf", [](ByteArray& b) { b.writeUTF(u"é"); }, "0002c3a9", "0200c3a9"},
    };
    for (const Case& c : cases) {
        ByteArray big;
        c.write(big);
        EXPECT_EQ(hex(big), c.big) << c.name;
        // Writing moves the position along, so it ends level with the length.
        EXPECT_EQ(big.position(), big.length()) << c.name;
        ByteArray little;
        little.setEndian(ByteArray::kLittleEndian);
        c.write(little);
        EXPECT_EQ(hex(little), c.little) << c.name;
    }
}

// One six-byte buffer is read in several ways, rewinding between them. The signed and unsigned
// readers differ only in how they treat the top bit: 0x8000 read as a short is -32768.
TEST(ByteArray, ReadsInBothByteOrders) {
    auto b = ByteArray::fromBytes(std::string("\xff\xfe\x80\x00\x00\x01", 6));
    EXPECT_EQ(b->readByte(), -1);
    EXPECT_EQ(b->readUnsignedByte(), 0xfeu);
    EXPECT_EQ(b->readShort(), -32768);
    EXPECT_EQ(b->readUnsignedShort(), 1u);
    b->setPosition(0);
    EXPECT_EQ(b->readInt(), static_cast<std::int32_t>(0xfffe8000u));
    b->setPosition(0);
    b->setEndian(ByteArray::kLittleEndian);
    // The same four bytes, ff fe 80 00, now count from the low end and give 0x0080feff. The two
    // left over, 00 01, give 0x0100.
    EXPECT_EQ(b->readUnsignedInt(), 0x0080feffu);
    EXPECT_EQ(b->readUnsignedShort(), 0x0100u);

    ByteArray f;
    // -2.5 has an exact float form, so it can be compared with plain equality after the round
    // trip.
    f.writeFloat(-2.5);
    f.writeDouble(std::nan(""));
    f.writeBoolean(false);
    f.setPosition(0);
    EXPECT_EQ(f.readFloat(), -2.5);
    // NaN is not equal even to itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(f.readDouble()));
    EXPECT_FALSE(f.readBoolean());
}

// Each case starts with five bytes and consumes two, leaving three, while each read asks for at
// least four. A failed read must neither move the position nor deliver part of its data.
TEST(ByteArray, ReadPastEndThrowsEOFAndKeepsEarlierReads) {
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> read;
    } cases[] = {
        {"readInt", [](ByteArray& b) { b.readInt(); }},
        {"readUnsignedInt", [](ByteArray& b) { b.readUnsignedInt(); }},
        {"readDouble", [](ByteArray& b) { b.readDouble(); }},
        {"readFloat", [](ByteArray& b) { b.readFloat(); }},
        {"readUTFBytes", [](ByteArray& b) { b.readUTFBytes(4); }},
        {"readMultiByte", [](ByteArray& b) { b.readMultiByte(4, u"us-ascii"); }},
        {"readBytes", [](ByteArray& b) {
             ByteArray d;
             b.readBytes(d, 0, 4);
         }},
        {"readUTF", [](ByteArray& b) { b.readUTF(); }},  // length prefix 0x0304 > what is left
    };
    for (const Case& c : cases) {
        auto b = ByteArray::fromBytes(std::string("\x01\x02\x03\x04\x05", 5));
        EXPECT_EQ(b->readUnsignedShort(), 0x0102u) << c.name;
        try {
            c.read(*b);
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const rt::EOFError& e) {
            EXPECT_EQ(e.errorID(), 2030) << c.name;
            EXPECT_EQ(e.message().toUtf8(), "End of file was encountered.") << c.name;
        }
        // For readUTF this means the two-byte length it had already read is given back too.
        EXPECT_EQ(b->position(), 2u) << c.name;  // the earlier read stays consumed
        EXPECT_EQ(b->readUnsignedByte(), 3u) << c.name;
    }
    ByteArray empty;
    EXPECT_THROW(empty.readByte(), rt::EOFError);
    empty.setPosition(10);  // beyond the end
    // A position of 10 in an empty array must give 0, not the huge number that an unsigned 0 - 10
    // would wrap to.
    EXPECT_EQ(empty.bytesAvailable(), 0u);
    EXPECT_THROW(empty.readBoolean(), rt::EOFError);
}

// The steps build on one another, so each expected value depends on the length and position left
// by the lines before it.
TEST(ByteArray, LengthPositionAndIndexAccess) {
    ByteArray b;
    b.setPosition(3);
    b.writeByte(9);  // the gap is filled with zeros
    EXPECT_EQ(hex(b), "00000009");
    b.setLength(6);
    EXPECT_EQ(hex(b), "000000090000");
    // Growing the array leaves the position at 4, where writeByte put it; only shortening pulls it
    // back.
    EXPECT_EQ(b.position(), 4u);
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);  // shortened below the position
    // The length goes from 2 to 5, indexes 2 and 3 are filled with zeros, and 0x1ff is stored as
    // ff.
    b.set(4, 0x1ff);              // past the end: grows, low 8 bits
    EXPECT_EQ(hex(b), "00000000ff");
    EXPECT_EQ(b[4], 0xff);
    // Reading an index past the end gives 0 instead of throwing.
    EXPECT_EQ(b.get(100), 0);
    EXPECT_EQ(b.position(), 2u);  // index access never moves it
    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_THROW(b.setLength(0xFFFFFFFFu), rt::Error);  // refused, not an allocation failure
}

// The offset and length refer to the source in writeBytes but to the destination's offset in
// readBytes. Leaving out the length means everything that remains.
TEST(ByteArray, BytesWithOffsetAndLength) {
    auto src = ByteArray::fromBytes("abcdef");
    ByteArray dst;
    dst.writeBytes(*src, 1, 3);
    EXPECT_EQ(std::string(dst.view()), "bcd");
    dst.writeBytes(*src, 4);  // to the end
    EXPECT_EQ(std::string(dst.view()), "bcdef");
    // Offset 7 lies beyond the six source bytes; on the next line the offset is valid, but 2 + 5
    // runs past the end.
    EXPECT_THROW(dst.writeBytes(*src, 7), rt::RangeError);
    EXPECT_THROW(dst.writeBytes(*src, 2, 5), rt::RangeError);
    // writeBytes picks its bytes by offset and leaves the source's position alone, whereas
    // readBytes below starts at that position and moves it.
    EXPECT_EQ(src->position(), 0u);

    src->setPosition(2);
    ByteArray into;
    into.writeRaw("XY");
    into.setPosition(1);
    // Copies "cd" from position 2 of the source to index 1, replacing Y and growing the
    // destination by one byte.
    src->readBytes(into, 1, 2);
    EXPECT_EQ(std::string(into.view()), "Xcd");
    EXPECT_EQ(into.position(), 1u);  // the destination's position is kept
    EXPECT_EQ(src->position(), 4u);
    src->readBytes(into, 5);  // all that is left, past the destination's end
    // Writing "ef" at index 5 of a three-byte array leaves indexes 3 and 4 as zeros. The explicit
    // length of 7 keeps those NULs in the expected string.
    EXPECT_EQ(std::string(into.view()), std::string("Xcd\0\0ef", 7));
    EXPECT_THROW(src->readBytes(Ref<ByteArray>(), 0, 0), rt::TypeError);

    auto self = ByteArray::fromBytes("abc");
    self->setPosition(3);
    // Source and destination are the same buffer, which grows during the copy. The length must be
    // fixed beforehand and the bytes must survive a reallocation, or the result would not be
    // exactly "abcabc".
    self->writeBytes(*self);  // from itself
    EXPECT_EQ(std::string(self->view()), "abcabc");
}

// Writes each text in three forms one after another and reads them back in the same order; only
// writeUTF stores a length, so the other two reads must be told theirs.
TEST(ByteArray, TextRoundTrips) {
    const String texts[] = {u"", u"plain", u"中文测试：航海", u"é\U0001F600"};
    for (const String& t : texts) {
        ByteArray b;
        b.writeUTF(t);
        b.writeUTFBytes(t);
        b.writeMultiByte(t, u"utf-8");
        // A count of UTF-8 bytes, not of characters: the last text has three UTF-16 units but
        // takes 2 + 4 = 6 bytes.
        std::uint32_t n = static_cast<std::uint32_t>(t.toUtf8().size());
        b.setPosition(0);
        EXPECT_EQ(b.readUTF(), t);
        EXPECT_EQ(b.readUTFBytes(n), t);
        // Written as "utf-8" and read as "UTF-8", so the case of a character set's name must not
        // matter.
        EXPECT_EQ(b.readMultiByte(n, u"UTF-8"), t);
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    ByteArray ascii;
    // A character outside ASCII becomes a single question mark, even though é takes two bytes in
    // UTF-8.
    ascii.writeMultiByte(u"ID3é", u"us-ascii");
    EXPECT_EQ(std::string(ascii.view()), "ID3?");
    ascii.setPosition(0);
    EXPECT_EQ(ascii.readMultiByte(3, u"us-ascii").toUtf8(), "ID3");

    ByteArray tooLong;
    // The length is stored in 16 bits, so 65535 bytes is the most it can describe. The check has
    // to come before any output, since the array must stay empty.
    EXPECT_THROW(tooLong.writeUTF(String(std::u16string(70000, u'a'))), rt::RangeError);
    EXPECT_EQ(tooLong.length(), 0u);
}

// All three character set names must produce the same bytes.
TEST(ByteArray, GbCharacterSet) {
    struct Case {
        const char16_t* text;
        std::string bytes;
    } cases[] = {
        {u"ab", "ab"},
        {u"中", "\xD6\xD0"},
        {u"a中文b", "a\xD6\xD0\xCE\xC4" "b"},
        {u"\U0001F600", "??"},  // no GB form: one '?' per code unit
    };
    for (const char16_t* name : {u"cn-gb", u"GB2312", u"gbk"}) {
        for (const Case& c : cases) {
            ByteArray b;
            b.writeMultiByte(c.text, name);
            EXPECT_EQ(std::string(b.view()), c.bytes) << String(c.text);
        }
    }
    // The literal is split before b, because a hex escape takes in every hex digit that follows
    // and would swallow it. The final D6 has no second byte and decodes to U+FFFD.
    auto back = ByteArray::fromBytes("a\xD6\xD0\xCE\xC4" "b\xD6");  // a lead byte at the end
    EXPECT_EQ(back->readMultiByte(back->length(), u"cn-gb"), String(u"a中文b\uFFFD"));
}

// The mark at the front picks the decoding and is left out of the text; without one the bytes here
// read as plain text. The position must stay at 0, as toString does not consume anything.
TEST(ByteArray, ToStringDetectsByteOrderMarks) {
    struct Case {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"plain", u"plain"},
        {"\xEF\xBB\xBF\xE4\xB8\xAD", u"中"},
        {std::string("\xFF\xFE\x2D\x4E\x41\x00", 6), u"中A"},
        {std::string("\xFE\xFF\x4E\x2D\x00\x41", 6), u"中A"},
        {std::string("\xFE\xFF\x4E\x2D\x00", 5), u"中"},  // an odd last byte is dropped
        {"", u""},
    };
    for (const Case& c : cases) {
        auto b = ByteArray::fromBytes(c.bytes);
        EXPECT_EQ(b->toString().view(), std::u16string_view(c.text));
        EXPECT_EQ(b->position(), 0u);
    }
    auto bom = ByteArray::fromBytes("\xEF\xBB\xBF" "abc");
    // The six bytes are the three of the mark and the three letters, so the mark counts towards
    // the length but is missing from the result.
    EXPECT_EQ(bom->readUTFBytes(6).toUtf8(), "abc");
}

TEST(ByteArray, CompressionRoundTrips) {
    std::string payload;
    // The numbers start again after every 97 entries, giving the repetition that makes the packed
    // form shorter.
    for (int i = 0; i < 5000; ++i) payload += "ship " + std::to_string(i % 97) + ",";
    for (const char16_t* algorithm : {u"zlib", u"deflate"}) {
        auto b = ByteArray::fromBytes(payload);
        b->compress(algorithm);
        EXPECT_LT(b->length(), payload.size());
        // Compressing leaves the position at the end, while uncompressing returns it to 0, ready
        // for reading.
        EXPECT_EQ(b->position(), b->length());
        b->uncompress(algorithm);
        EXPECT_EQ(b->position(), 0u);
        EXPECT_EQ(std::string(b->view()), payload);
    }
    ByteArray empty;
    empty.deflate();
    // Even no data at all packs to a few bytes, because a deflate stream needs a final block.
    EXPECT_GT(empty.length(), 0u);
    empty.inflate();
    EXPECT_EQ(empty.length(), 0u);
}

TEST(ByteArray, RawDeflateIsReadableByZlib) {
    auto b = ByteArray::fromBytes("hello hello hello");
    b->deflate();
    z_stream zs{};
    // A negative window size tells zlib to expect raw deflate data without a header or checksum;
    // 15 stands for a 32 KB window.
    ASSERT_EQ(inflateInit2(&zs, -15), Z_OK);
    char out[64];
    // zlib's input pointer is not const by default, though inflate only reads through it.
    zs.next_in = const_cast<std::uint8_t*>(b->data());
    zs.avail_in = b->length();
    zs.next_out = reinterpret_cast<Bytef*>(out);
    zs.avail_out = sizeof out;
    // Z_FINISH asks for the whole result in a single call, which works because the 17 output bytes
    // fit in the 64-byte buffer. The leading :: names zlib's own function.
    EXPECT_EQ(::inflate(&zs, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(std::string(out, zs.total_out), "hello hello hello");
    inflateEnd(&zs);
}

TEST(ByteArray, CorruptStreamsFailWithoutTouchingData) {
    auto good = ByteArray::fromBytes("some text to deflate, some text to deflate");
    good->deflate();
    std::string deflated(good->view());
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "\xff\xff\xff\xff not deflate"},
        {"truncated", deflated.substr(0, deflated.size() / 2)},
        {"bad stored block", std::string("\x01\x05\x00\x00\x00hello", 10)},
    };
    for (const Case& c : cases) {
        auto b = ByteArray::fromBytes(c.bytes);
        // Starting from 1 rather than 0 lets the test notice a failed inflate that rewinds the
        // position.
        b->setPosition(1);
        try {
            b->inflate();
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const rt::IOError& e) {
            EXPECT_EQ(e.errorID(), 2058) << c.name;
        }
        EXPECT_EQ(std::string(b->view()), c.bytes) << c.name;
        EXPECT_EQ(b->position(), 1u) << c.name;
    }
    // Text without a zlib header fails as bad data with IOError, while an unknown algorithm name
    // is a bad argument and throws ArgumentError.
    auto notZlib = ByteArray::fromBytes("plain text");
    EXPECT_THROW(notZlib->uncompress(), rt::IOError);
    EXPECT_THROW(notZlib->compress(u"lzma"), rt::ArgumentError);
}

// 1048576 zeros pack into a small stream, so the limit has to apply to the output, not the input.
TEST(ByteArray, InflateLimitStopsABomb) {
    auto bomb = ByteArray::fromBytes(std::string(1 << 20, '\0'));
    bomb->deflate();
    std::string packed(bomb->view());
    // The refusal must leave the packed bytes whole, since the same array is inflated again below
    // with enough room.
    EXPECT_THROW(bomb->inflate(1000), rt::IOError);
    EXPECT_EQ(std::string(bomb->view()), packed);
    bomb->inflate(1 << 20);  // exactly at the limit is fine
    EXPECT_EQ(bomb->length(), 1u << 20);
}

// Goes through properties looked up by name instead of direct calls. With four bytes and the
// position at 1, bytesAvailable is 4 - 1 = 3, and setting position by name must move the real one.
TEST(ByteArray, ReflectedAccessors) {
    auto b = ByteArray::fromBytes("abcd");
    b->setPosition(1);
    EXPECT_EQ(rt::toNumber(rt::getProperty(*b, u"length")), 4);
    EXPECT_EQ(rt::toNumber(rt::getProperty(*b, u"bytesAvailable")), 3);
    rt::setProperty(*b, u"position", rt::Value(3));
    EXPECT_EQ(b->position(), 3u);
    EXPECT_EQ(b->classInfo().name().toUtf8(), "flash.utils.ByteArray");
}

}  // namespace
