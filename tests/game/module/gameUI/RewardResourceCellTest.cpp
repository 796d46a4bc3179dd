// The resource cell the reward strips share: the frame and the amount text on the strip, the
// icon in the frame where each strip puts it, the text dressed by its property, and the plain
// frame that stands in for a missing skin.
#include <gtest/gtest.h>

#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "rt/Sprite.h"
#include "support/UiFixture.h"

namespace {

using game::module::gameUI::addResourceCell;

class RewardResourceCellTest : public UiFixture {};

TEST_F(RewardResourceCellTest, TheIconSitsInTheFrameWhereItsStripPutsIt) {
    defineSymbols(R"([{"name": "skin.bg.Bg50X50_2", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])");
    struct Case {
        const char* strip;
        double x, y;
    };
    const Case cases[] = {{"inn, task, gift and calendar strips", 1, 0.5}, {"harvest panel", 0.5, 0.5}, {"online rows", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        auto strip = rt::make<rt::Sprite>();
        const auto cell = addResourceCell(*strip, u"GOLD", uR"({"y": 34})", c.x, c.y);
        ASSERT_EQ(strip->numChildren(), 2);
        EXPECT_EQ(strip->getChildAt(0), cell.bg);
        EXPECT_EQ(strip->getChildAt(1), cell.amount);
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(cell.bg)).toUtf8(), "skin.bg::Bg50X50_2");
        EXPECT_EQ(cell.icon->parent(), cell.bg);
        EXPECT_EQ(cell.icon->x(), c.x);
        EXPECT_EQ(cell.icon->y(), c.y);
        EXPECT_TRUE(cell.icon->url().contains(u"GOLD_BIG")) << cell.icon->url().toUtf8();
        EXPECT_EQ(cell.amount->y(), 34) << "placed by the property";
        EXPECT_TRUE(cell.amount->text().isEmpty()) << "the strip writes the amount";
    }
}

TEST_F(RewardResourceCellTest, WithoutTheSkinAPlainFrameHoldsTheIcon) {
    auto strip = rt::make<rt::Sprite>();
    const auto cell = addResourceCell(*strip, u"COINS", u"");
    ASSERT_TRUE(cell.bg);
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(cell.bg)).toUtf8(), "flash.display::Sprite");
    EXPECT_EQ(cell.bg->name(), u"rewardBg");
    EXPECT_EQ(cell.icon->parent(), cell.bg);
    EXPECT_EQ(cell.icon->x(), 1);
    EXPECT_EQ(cell.icon->y(), 0.5);
}

}  // namespace
