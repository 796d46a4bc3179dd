#pragma once
// The bar girl: "inn/girl_dialog" without parameters. Dispatched on
// Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class GetBargirlEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetBargirlEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getBargirlEvent";

    GetBargirlEvent();
};

}  // namespace game::events::inn
