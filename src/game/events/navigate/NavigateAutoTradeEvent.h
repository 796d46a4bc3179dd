#pragma once
// The automatic trade along a trade record: "navigate/auto_trade" with the record's purchase and
// sale harbours, auto_cd and auto_token, dispatched on "game.module.navigate.Navigate".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::navigate {

class NavigateAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(NavigateAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"navigateAutoTradeEvent";

    std::uint32_t purchase_harbor_id = 0;
    std::uint32_t sell_harbor_id = 0;
    bool auto_cd = false;
    bool auto_token = false;

    NavigateAutoTradeEvent(std::uint32_t purchaseHarborId, std::uint32_t sellHarborId, bool autoCD, bool autoToken);
};

}  // namespace game::events::navigate
