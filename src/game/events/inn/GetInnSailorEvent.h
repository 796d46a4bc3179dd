#pragma once
// The inn's sailor dialog: "inn/sailor_dialog" without parameters, sent by the
// sailors tab when it is shown. Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class GetInnSailorEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetInnSailorEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getInnSailorEvent";

    GetInnSailorEvent();
};

}  // namespace game::events::inn
