#pragma once
// Asks for the cross-server contest's final bracket ("kuafu/result"). Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuResultEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuResultEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuResultEvent";

    KuafuResultEvent();
};

}  // namespace game::events::kuafu
