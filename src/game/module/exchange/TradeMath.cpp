/*
 * Computes prices, bonuses and deal totals in 128-bit intermediates and narrows the results to 64
 * bits at the end. The cargo functions choose between a line's plain price and saleValue, while
 * dealTotals sums whole lists before taking one bonus on the summed profit. Nothing here keeps
 * state.
 */
#include "game/module/exchange/TradeMath.h"

#include <algorithm>
#include <limits>

#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"

namespace game::module::exchange {

// C++ division truncates towards zero, so a negative inexact quotient needs one step down: -7 / 2
// gives -3, corrected to -4.
std::int64_t TradeMath::floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

namespace {

using Wide = __int128;

// A wide intermediate back in the 64-bit range (the ends of the range for figures beyond it).
std::int64_t saturate(Wide v) {
    constexpr Wide top = std::numeric_limits<std::int64_t>::max();
    constexpr Wide bottom = std::numeric_limits<std::int64_t>::min();
    // The clamp must precede the cast, which would otherwise keep just the low 64 bits.
    return static_cast<std::int64_t>(std::clamp(v, bottom, top));
}

Wide floorDivWide(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// A loss rounds away from zero: profit -15 at rate 1000 gives -15000 / 10000, floored to -2.
std::int64_t TradeMath::bonus(std::int64_t profit, std::int64_t profitMultiply) {
    return saturate(floorDivWide(Wide(profit) * profitMultiply, RATE_BASE));
}

// Price 120, cost 100, rate 1500: the gain of 30000 adds 3, giving 123. At price 80 the result is
// 80 clamped and 77 unclamped.
std::int64_t TradeMath::saleValue(std::int64_t price, std::int64_t cost, std::int64_t profitMultiply, bool clamped) {
    const Wide gain = (Wide(price) - cost) * profitMultiply;
    return saturate(Wide(price) + floorDivWide(clamped && gain < 0 ? Wide(0) : gain, RATE_BASE));
}

std::int64_t TradeMath::total(std::int64_t unit, std::int64_t amount) {
    return saturate(Wide(unit) * amount);
}

std::int64_t TradeMath::cargoUnitPrice(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply) {
    if (line.staged) return line.price;
    return saleValue(line.price, line.cost, profitMultiply, true);
}

std::int64_t TradeMath::cargoUnitValue(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply) {
    return cargoUnitPrice(line, profitMultiply) - static_cast<std::int64_t>(line.tax);
}

// The bonus is floored per unit before multiplying, and tax is left out. Ten units at price 103,
// cost 100 and rate 1500 give 1030, as 4500 / 10000 floors to 0.
std::int64_t TradeMath::cargoTotal(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply) {
    const std::int64_t unit = line.staged ? line.price : saleValue(line.price, line.cost, profitMultiply, false);
    return total(unit, line.amount);
}

// Both fields are widened before subtracting, so 5 less 8 gives -3.
std::int64_t TradeMath::offered(const vo::exchange::SpecialItemVO& goods) {
    return static_cast<std::int64_t>(goods.max_quantity) - static_cast<std::int64_t>(goods.quantity);
}

std::int64_t TradeMath::buyPrice(const vo::exchange::SpecialItemVO& goods) {
    return static_cast<std::int64_t>(goods.price) + static_cast<std::int64_t>(goods.tax);
}

TradeMath::DealTotals TradeMath::dealTotals(const std::vector<rt::Ref<vo::exchange::ExchangeTradeItemVO>>& sells,
                                            const std::vector<rt::Ref<vo::exchange::CargolItemVO>>& purchases,
                                            std::int64_t profitMultiply, std::int64_t coins) {
    Wide income = 0, profit = 0, cost = 0;
    for (const auto& line : sells) {
        if (!line) continue;
        income += Wide(line->price) * line->amount;
        profit += (Wide(line->price) - line->cost) * line->amount;
    }
    for (const auto& line : purchases)
        if (line) cost += Wide(line->price) * line->amount;
    DealTotals t;
    t.income = saturate(income);
    t.cost = saturate(cost);
    t.profit = saturate(profit);
    t.bonus = bonus(t.profit, profitMultiply);
    // Uses the unclipped sums; the bonus is reported separately and not added here.
    t.coinsLeft = saturate(Wide(coins) + income - cost);
    return t;
}

// For example, -5 becomes 0 and 3000000000 becomes 2147483647.
std::int32_t TradeMath::display(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game::module::exchange
