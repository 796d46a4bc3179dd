#pragma once
// Asks for the cross-server contest's results board ("kuafu/result"). So far only dispatched on "main" (the command comes with the cross-server contest).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuResultEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuResultEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"KuafuResultEvent";

    KuafuResultEvent();
    ~KuafuResultEvent() override;
};

}  // namespace game::events::kuafu
