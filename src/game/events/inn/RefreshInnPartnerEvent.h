#pragma once
// A refresh of the candidates: "inn/partner_refresh" with certain (the
// guaranteed option, 0 for none), force (the gold refresh), and auto_cd and
// auto_token always true. Dispatched on Constants::MN_INN.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class RefreshInnPartnerEvent : public mvc::control::MvcEvent {
    RT_CLASS(RefreshInnPartnerEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"refreshInnPartnerEvent";

    std::uint32_t certain = 0;
    bool force = false;
    bool auto_cd = false;
    bool auto_token = false;

    RefreshInnPartnerEvent(std::uint32_t isCertain = 0, bool isForce = false);
};

}  // namespace game::events::inn
