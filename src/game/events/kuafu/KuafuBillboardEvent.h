#pragma once
// Asks for the cross-server contest's bracket ("kuafu/billboard"). Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuBillboardEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuBillboardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuBillboardEvent";

    KuafuBillboardEvent();
};

}  // namespace game::events::kuafu
