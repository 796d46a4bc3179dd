#pragma once
// A deal for "exchange/trade": what the player buys from the harbour and sells from the cargo.
// Filled by the trading tab; no builder.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::exchange {

class ExchangeTradeVO : public rt::Object {
    RT_CLASS(ExchangeTradeVO, rt::Object)
public:
    ExchangeTradeVO();

    // ExchangeTradeItemVOs.
    rt::Ref<rt::Array> purchase;
    rt::Ref<rt::Array> sell;
};

}  // namespace game::vo::exchange
