#pragma once
// The exchange's arithmetic, in one place: what a unit of goods costs and sells for, the profit
// bonus (a rate in ten-thousandths) and the totals. Every sum and product is 64-bit integer
// arithmetic (floor(x / 10000) exactly, never a rounded float; figures beyond the 64-bit range,
// which only bad data gives, stop at its ends); only a display clamps.
//
// Two rules of the sale value, both intended: the goods boxes and list rows count the bonus only
// on a gain (a loss gives no negative bonus, `clamped`), while the exchange tip and the rows'
// trade tool tip count it either way. A line staged by a purchase of the deal not yet sent
// (CargolItemVO::staged) shows its plain price: there is no bonus on an unsent purchase.
#include <cstdint>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Object.h"

namespace game::module::exchange {

class TradeMath {
public:
    TradeMath() = delete;

    static constexpr std::int64_t RATE_BASE = 10000;

    // floor(a / b) for b > 0.
    static std::int64_t floorDiv(std::int64_t a, std::int64_t b);

    // floor(profit x rate / 10000): the bonus on a profit (negative on a loss).
    static std::int64_t bonus(std::int64_t profit, std::int64_t profitMultiply);
    // floor(price + (price - cost) x rate / 10000); with clamped, a loss adds nothing.
    static std::int64_t saleValue(std::int64_t price, std::int64_t cost, std::int64_t profitMultiply, bool clamped);
    // What one unit of a cargo line brings here as the boxes and rows show it: the clamped sale
    // value less the line's tax; a staged line: its price less tax.
    static std::int64_t cargoUnitValue(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply);
    // The same without the tax (the rows' price).
    static std::int64_t cargoUnitPrice(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply);
    // The whole line's value with the bonus counted either way (the rows' tool tip).
    static std::int64_t cargoTotal(const vo::exchange::CargolItemVO& line, std::int64_t profitMultiply);
    // The units a harbour offers: max_quantity - quantity (negative when over-drawn).
    static std::int64_t offered(const vo::exchange::SpecialItemVO& goods);
    // The buying price of one unit with its tax.
    static std::int64_t buyPrice(const vo::exchange::SpecialItemVO& goods);
    // unit x amount.
    static std::int64_t total(std::int64_t unit, std::int64_t amount);
    // The figures of a staged deal: the sales' income and profit (price - cost per unit, the cost
    // the player paid), the purchases' cost (a purchase staged by the deal carries no profit or
    // bonus), the bonus on the profit and the coins after the deal. Exact in 64 bits.
    struct DealTotals {
        std::int64_t income = 0;
        std::int64_t cost = 0;
        std::int64_t profit = 0;
        std::int64_t bonus = 0;
        std::int64_t coinsLeft = 0;
    };
    static DealTotals dealTotals(const std::vector<rt::Ref<vo::exchange::ExchangeTradeItemVO>>& sells,
                                 const std::vector<rt::Ref<vo::exchange::CargolItemVO>>& purchases,
                                 std::int64_t profitMultiply, std::int64_t coins);
    // A figure for a text field: below 0 shows 0, above the int range its top.
    static std::int32_t display(std::int64_t value);
};

}  // namespace game::module::exchange
