#pragma once
// Asks for the cross-server contest's sign-up information (server action "kuafu/get"); its reply opens the sign-up panel. So far only dispatched on "main" (the command comes with the cross-server contest).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuSignUpInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuSignUpInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"KuafuSignUpInfoEvent";

    rt::String game_id = u"";

    explicit KuafuSignUpInfoEvent(const rt::String& game_id = u"");
    ~KuafuSignUpInfoEvent() override;
};

}  // namespace game::events::kuafu
