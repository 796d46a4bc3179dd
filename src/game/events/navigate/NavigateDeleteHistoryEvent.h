#pragma once
// The removal of a trade record: "navigate/delete_history" with the record's purchase and sale
// harbours, dispatched on "game.module.navigate.Navigate".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::navigate {

class NavigateDeleteHistoryEvent : public mvc::control::MvcEvent {
    RT_CLASS(NavigateDeleteHistoryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"navigateDeleteHistoryEvent";

    std::uint32_t purchase_harbor_id = 0;
    std::uint32_t sell_harbor_id = 0;

    NavigateDeleteHistoryEvent(std::uint32_t purchaseHarborId, std::uint32_t sellHarborId);
};

}  // namespace game::events::navigate
