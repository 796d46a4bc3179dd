#pragma once
// Invests coins in a harbour ("governor/invest"); tokens are always bought as needed
// (auto_token), the cool-down cleared when auto_cd. Dispatched on Constants::MN_GOVERNOR; its
// members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class InvestEvent : public mvc::control::MvcEvent {
    RT_CLASS(InvestEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"InvestEvent";

    std::uint32_t harbor_id = 0;
    std::uint32_t coins = 0;
    bool auto_cd = false;
    bool auto_token = true;

    InvestEvent(std::uint32_t harborId, std::uint32_t coins, bool autoCD);
};

}  // namespace game::events::governor
