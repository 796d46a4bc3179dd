#pragma once
// Exchanges champion points for an item of the champion shop ("kuafu/exchange").
// Dispatched on Constants::MN_KUAFUSHOP.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuExchangeEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuExchangeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuExchangeEvent";

    std::uint32_t item_id = 0;

    explicit KuafuExchangeEvent(std::uint32_t item_id = 0);
};

}  // namespace game::events::kuafu
