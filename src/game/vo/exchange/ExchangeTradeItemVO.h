#pragma once
// One line of a deal; written into the trade request as an object of exactly its four fields.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::exchange {

class ExchangeTradeItemVO : public rt::Object {
    RT_CLASS(ExchangeTradeItemVO, rt::Object)
public:
    std::uint32_t commodity_id = 0;
    std::uint32_t price = 0;
    std::uint32_t amount = 0;
    // What the player paid per unit (sell lines); 0 on purchase lines.
    std::int32_t cost = 0;

    // The request form: {commodity_id, price, amount, cost}.
    rt::Value toRequest() const;
};

}  // namespace game::vo::exchange
