#pragma once
// The request to buy coins for gold, purchase step n: "role/coins_purchase".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class CoinsPurchaseEvent : public mvc::control::MvcEvent {
    RT_CLASS(CoinsPurchaseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CoinsPurchaseEvent";

    std::uint32_t n = 0;

    explicit CoinsPurchaseEvent(std::uint32_t num);
};

}  // namespace game::events::role
