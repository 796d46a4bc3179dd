// Bitmap sizes and pixels allocated on first use.
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Error.h"

using namespace rt;

namespace {

// At four bytes a pixel this bitmap would need about 86 MB, so sizes, reads and clones must work
// without a buffer; only the write creates one.
TEST(BitmapDataTest, ALargeBitmapIsMeasuredWithoutItsPixels) {
    BitmapData geyser(7200, 3000);
    EXPECT_EQ(geyser.width(), 7200);
    EXPECT_EQ(geyser.height(), 3000);
    EXPECT_TRUE(geyser.transparent());
    EXPECT_EQ(geyser.getPixel32(7199, 2999), 0xFFFFFFFFu) << "reads before any write see the fill colour";
    EXPECT_FALSE(geyser.pixelsAllocated());
    auto copy = geyser.clone();
    EXPECT_FALSE(copy->pixelsAllocated());

    geyser.setPixel32(1, 1, 0x80112233);
    EXPECT_TRUE(geyser.pixelsAllocated());
    EXPECT_EQ(geyser.getPixel32(1, 1), 0x80112233u);
    EXPECT_EQ(geyser.getPixel32(0, 0), 0xFFFFFFFFu);
    // The clone was taken before the write and must not see it.
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFFFFFFu);

    // The fill's alpha of 0x00 is replaced: 0x00123456 reads as 0xFF123456.
    BitmapData opaque(5, 800, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(4, 799), 0xFF123456u) << "an opaque fill keeps its alpha at 0xFF";
    EXPECT_EQ(opaque.pixels().size(), 5u * 800u);
}

TEST(BitmapDataTest, SizesOutsideTheLimitsAreInvalid) {
    struct Case {
        std::int32_t w, h;
    };
    // 8192 is one more than the largest side accepted below; zero and negative sides are refused
    // with the same error id.
    for (Case c : {Case{8192, 1}, Case{1, 8192}, Case{0, 10}, Case{10, -1}}) {
        try {
            BitmapData b(c.w, c.h);
            ADD_FAILURE() << c.w << " x " << c.h << " was accepted";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.errorID(), 2015);
        }
    }
    // About 67 million pixels, affordable here only because none are allocated.
    BitmapData largest(8191, 8191);
    EXPECT_EQ(largest.width(), 8191);
    EXPECT_FALSE(largest.pixelsAllocated());
}

}  // namespace
