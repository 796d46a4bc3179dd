// The tip background: the nine rectangles of its last size, nothing before a size or without
// its skin.
#include <gtest/gtest.h>

#include "game/module/TipBg.h"
#include "rt/Graphics.h"
#include "support/UiFixture.h"

using game::module::TipBg;

namespace {

class TipBgTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Set before a TipBg is made. The skin is 40 by 30 and the stretching middle 20 by 15 at
        // 10, 5, which leaves borders of 10 left, 5 top, 10 right and 10 bottom.
        setStyle("tipPanel", R"({"background": {"data": "tip.Skin", "x": 10, "y": 5, "w": 20, "h": 15}})");
        defineSymbols(R"([{"name": "tip.Skin", "kind": "BitmapData", "size": [40, 30]}])");
    }
    // Reads the recorded drawing commands, so rectangles left from an earlier size would show up
    // too.
    static std::vector<std::array<double, 4>> rects(const TipBg& bg) {
        std::vector<std::array<double, 4>> out;
        for (const auto& c : bg.bgLayer()->graphics()->commands())
            if (c.op == rt::Graphics::Op::DrawRect) out.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
        return out;
    }
};

TEST_F(TipBgTest, SetSizeTwiceDrawsOnlyTheSecondSize) {
    auto bg = rt::make<TipBg>();
    EXPECT_EQ(bg->bgLayer()->name(), u"bgLayer");
    EXPECT_TRUE(rects(*bg).empty()) << "never sized, it draws nothing";
    bg->setSize(300, 200);
    bg->setSize(100, 60);
    using R = std::array<double, 4>;
    // The borders keep their size and the middle takes the rest: 100 is 10 + 80 + 10 and 60 is 5 +
    // 45 + 10.
    EXPECT_EQ(rects(*bg), (std::vector<R>{{0, 0, 10, 5}, {10, 0, 80, 5}, {90, 0, 10, 5},
                                          {0, 5, 10, 45}, {10, 5, 80, 45}, {90, 5, 10, 45},
                                          {0, 50, 10, 10}, {10, 50, 80, 10}, {90, 50, 10, 10}}));
}

TEST_F(TipBgTest, AMissingStyleOrSkinDrawsNothingAndIsLoggedOnce) {
    for (const char* style : {R"({"background": {"data": "tip.None", "x": 1, "y": 1, "w": 1, "h": 1}})", "{}"}) {
        SCOPED_TRACE(style);
        setStyle("tipPanel", style);
        // Logs add up over the cases, so the difference is checked; two sizes must still give one
        // line.
        std::size_t before = logsContaining("tipPanel");
        auto bg = rt::make<TipBg>();
        bg->setSize(100, 60);
        bg->setSize(120, 60);
        EXPECT_TRUE(rects(*bg).empty());
        EXPECT_EQ(logsContaining("tipPanel"), before + 1);
    }
}

}  // namespace
