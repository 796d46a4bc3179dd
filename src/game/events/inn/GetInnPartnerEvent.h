#pragma once
// The inn's partner dialog: "inn/partner_dialog" without parameters, sent by
// the partner tab when it is shown. Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class GetInnPartnerEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetInnPartnerEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getInnPartnerEvent";

    GetInnPartnerEvent();
};

}  // namespace game::events::inn
