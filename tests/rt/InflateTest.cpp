// Known-size inflate: the outcome for every shape of stream, and the CRC-32 check value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/Inflate.h"

namespace {

// Compresses in place, so the same object then holds the stream that is returned.
std::string deflated(const std::string& text) {
    auto b = rt::ByteArray::fromBytes(text);
    b->deflate();
    return std::string(b->view());
}

TEST(InflateTest, EachStreamShapeHasItsOutcome) {
    const std::string text(5000, 'a');
    const std::string good = deflated(text + "tail");
    // The true size is 5000 + 4 = 5004 bytes; the rows on either side declare 5003 and 5005.
    const std::size_t size = text.size() + 4;
    struct Case {
        const char* name;
        std::string stream;
        std::size_t size;
        rt::InflateResult expected;
    };
    // A wrong declared size is told apart from a damaged stream. Zero input bytes are bad data
    // even for a declared size of 0, while a compressed empty text is a valid stream of that size.
    const Case cases[] = {
        {"exact", good, size, rt::InflateResult::ok},
        {"declared too small", good, size - 1, rt::InflateResult::sizeMismatch},
        {"declared too large", good, size + 1, rt::InflateResult::sizeMismatch},
        {"cut short", good.substr(0, good.size() / 2), size, rt::InflateResult::badData},
        {"not deflate", std::string("\xff\xff\xff\xff\xff\xff", 6), size, rt::InflateResult::badData},
        {"nothing", std::string(), 0, rt::InflateResult::badData},
        {"empty stream", deflated(""), 0, rt::InflateResult::ok},
    };
    for (const Case& c : cases) {
        // A guard past the declared size shows that nothing is written beyond it.
        std::vector<std::uint8_t> out(c.size + 16, 0xEE);
        // The function is told the declared size and not the 16 spare bytes behind it, so a write
        // into those would be its own overrun.
        auto result = rt::inflateKnownSize(reinterpret_cast<const std::uint8_t*>(c.stream.data()), c.stream.size(),
                                           out.data(), c.size);
        EXPECT_EQ(result, c.expected) << c.name;
        for (std::size_t i = c.size; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << c.name << " wrote at " << i;
        // The content is compared for successful rows alone, as failed ones promise nothing about
        // the bytes inside the declared size.
        if (c.expected == rt::InflateResult::ok && c.size) {
            EXPECT_EQ(std::string(out.begin(), out.begin() + c.size), text + "tail") << c.name;
        }
    }
}

TEST(InflateTest, Crc32IsTheZipAndGzipOne) {
    const std::string check = "123456789";
    EXPECT_EQ(rt::crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    // A null pointer is fine when the length is 0, and the checksum of nothing is 0.
    EXPECT_EQ(rt::crc32(nullptr, 0), 0u);
}

}  // namespace
