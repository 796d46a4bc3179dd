#pragma once
// Asks for the cross-server contest's guessing board ("kuafu/billboard"). So far only dispatched on "main" (the command comes with the cross-server contest).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuBillboardEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuBillboardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"KuafuBillboardEvent";

    KuafuBillboardEvent();
    ~KuafuBillboardEvent() override;
};

}  // namespace game::events::kuafu
