// The exchange's arithmetic: the boxes' count and price, a cargo line's unit value with the bonus
// clamped on a loss, the tip's unclamped sale value and bonus, the rows' tool-tip total, staged
// lines and 64-bit sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/module/exchange/TradeMath.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"

using game::module::exchange::TradeMath;
using game::vo::exchange::CargolItemVO;
using game::vo::exchange::SpecialItemVO;

namespace {

rt::Ref<CargolItemVO> line(std::uint32_t price, std::int32_t cost, std::uint32_t tax, std::int32_t amount = 1,
                           bool staged = false) {
    auto l = rt::make<CargolItemVO>();
    l->price = price;
    l->cost = cost;
    l->tax = tax;
    l->amount = amount;
    l->staged = staged;
    return l;
}

TEST(TradeMathTest, TheBoxesCountAndPrice) {
    auto goods = rt::make<SpecialItemVO>();
    goods->quantity = 20;
    goods->max_quantity = 50;
    goods->price = 80;
    goods->tax = 6;
    EXPECT_EQ(TradeMath::offered(*goods), 30);
    EXPECT_EQ(TradeMath::buyPrice(*goods), 86);
    goods->max_quantity = 10;  // over-drawn: negative, shown as 0
    EXPECT_EQ(TradeMath::offered(*goods), -10);
    EXPECT_EQ(TradeMath::display(TradeMath::offered(*goods)), 0);
}

TEST(TradeMathTest, ACargoLinesUnitValue) {
    struct Case {
        const char* name;
        std::uint32_t price;
        std::int32_t cost;
        std::uint32_t tax;
        std::int64_t rate;
        bool staged;
        std::int64_t boxValue;  // with the tax taken off
        std::int64_t rowPrice;  // without it
    };
    const std::vector<Case> cases = {
        {"a gain", 150, 100, 4, 1000, false, 151, 155},
        {"a loss adds no negative bonus", 150, 160, 4, 1000, false, 146, 150},
        {"the bonus is not rounded before the sum", 99, 90, 0, 1500, false, 100, 100},
        {"a reply line without cost (-1) is a real line", 80, -1, 0, 1000, false, 88, 88},
        {"a staged line shows its plain price", 80, -1, 0, 1000, true, 80, 80},
        {"a staged line less its tax", 80, -1, 5, 1000, true, 75, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = line(c.price, c.cost, c.tax, 1, c.staged);
        EXPECT_EQ(TradeMath::cargoUnitValue(*l, c.rate), c.boxValue);
        EXPECT_EQ(TradeMath::cargoUnitPrice(*l, c.rate), c.rowPrice);
    }
}

TEST(TradeMathTest, TheTipsSaleValueAndBonusCountALossEitherWay) {
    struct Case {
        std::int64_t price, cost, rate;
        std::int64_t sale, clamped;
    };
    const std::vector<Case> cases = {
        {150, 100, 1000, 155, 155},
        {150, 160, 1000, 149, 150},
        {100, 109, 1000, 99, 100},  // floor(99.1)
        {100, 101, 1000, 99, 100},  // floor(99.9): toward minus infinity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price * 1000 + c.cost);
        EXPECT_EQ(TradeMath::saleValue(c.price, c.cost, c.rate, false), c.sale);
        EXPECT_EQ(TradeMath::saleValue(c.price, c.cost, c.rate, true), c.clamped);
    }
    EXPECT_EQ(TradeMath::bonus(50, 1000), 5);
    EXPECT_EQ(TradeMath::bonus(9, 1000), 0);  // a profit of 9: plain green, no markup
    EXPECT_EQ(TradeMath::bonus(-9, 1000), -1);
}

TEST(TradeMathTest, TheRowsToolTipTotalSubtractsTheLossShareAndSumsIn64Bits) {
    // A loss: the row shows the clamped price, the tool tip's total the unclamped one.
    const auto loss = line(150, 160, 0, 10);
    EXPECT_EQ(TradeMath::cargoUnitPrice(*loss, 1000), 150);
    EXPECT_EQ(TradeMath::cargoTotal(*loss, 1000), 1490);
    // Staged: the plain price times the units.
    EXPECT_EQ(TradeMath::cargoTotal(*line(80, -1, 0, 3, true), 1000), 240);
    // Large figures do not wrap: beyond 32 bits they are exact, beyond 64 bits they stop at its top.
    EXPECT_EQ(TradeMath::cargoTotal(*line(4000000000u, 0, 0, 2000000000), 0), 8000000000000000000LL);
    EXPECT_EQ(TradeMath::cargoTotal(*line(4000000000u, 0, 0, 2000000000), 10000), INT64_MAX);
    EXPECT_EQ(TradeMath::saleValue(4000000000LL, 0, 4000000000LL, false), 1600004000000000LL);
    EXPECT_EQ(TradeMath::saleValue(4000000000LL, 0, 10000, true), 8000000000LL);
    EXPECT_EQ(TradeMath::total(8000000000LL, 1000), 8000000000000LL);
    EXPECT_EQ(TradeMath::display(8000000000LL), 2147483647);
}

}  // namespace
