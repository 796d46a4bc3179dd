/*
 * Checks the MD5 and Base64 helpers against fixed answers. Both take raw bytes as well as String
 * text, and text is turned into UTF-8 first, so the two ways must agree. The Base64 tests go on to
 * a round trip over every byte value and to the line between input that is tolerated and input
 * that throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "rt/Base64.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/MD5.h"

namespace {

using rt::Base64;
using rt::String;

TEST(MD5, KnownDigests) {
    struct Case {
        // A std::string keeps its length, which the last case needs for its leading zero byte.
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("\0\xff", 2), "d07d34efac6328007ad67c7e0a985e00"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::md5Hex(std::string_view(c.input)), c.digest) << c.input;
}

TEST(MD5, TextIsHashedAsUtf8) {
    EXPECT_EQ(rt::md5Hex(String(u"abc")).toUtf8(), "900150983cd24fb0d6963f7d28e17f72");
    // Each of the two characters takes three bytes in UTF-8, so six bytes are hashed.
    EXPECT_EQ(rt::md5Hex(String(u"中文")), String::fromUtf8(rt::md5Hex(std::string_view("\xE4\xB8\xAD\xE6\x96\x87"))));
    EXPECT_EQ(rt::md5Hex(String()).toUtf8(), "d41d8cd98f00b204e9800998ecf8427e");
    auto bytes = rt::ByteArray::fromBytes("abc");
    bytes->setPosition(2);  // the position does not matter
    EXPECT_EQ(rt::md5Hex(*bytes).toUtf8(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, Rfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(Base64::decode(c.encoded), c.plain) << c.encoded;
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    // 256 bytes are 85 groups of three and one byte over, so the padded ending is covered too.
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
    // The bits split into 62, 63 and 60, which reaches the two symbols of the alphabet that are
    // not letters or digits.
    EXPECT_EQ(Base64::encode("\xfb\xff"), "+/8=");
}

TEST(Base64, TextUsesUtf8) {
    EXPECT_EQ(Base64::encodeText(u"中").toUtf8(), "5Lit");
    EXPECT_EQ(Base64::decodeText(u"5Lit"), String(u"中"));
}

TEST(Base64, LenientWhereHarmlessStrictOtherwise) {
    EXPECT_EQ(Base64::decode("Zm9v\r\nYmE="), "fooba");  // wrapped lines
    EXPECT_EQ(Base64::decode("Zm9vYmE"), "fooba");       // padding left out
    EXPECT_EQ(Base64::decode("Zg"), "f");
    // Among these are a lone last character, whose six bits cannot fill a byte, padding that is
    // too long or has data after it, and the URL alphabet's - and _.
    const char* bad[] = {"Zm9v!", "Zg=a", "Z", "Zm9vY", "Zg===", "=Zg=", "Zm9=v", "Zm8==", "-_8="};
    for (const char* b : bad) EXPECT_THROW(Base64::decode(b), rt::ArgumentError) << b;
}

}  // namespace
