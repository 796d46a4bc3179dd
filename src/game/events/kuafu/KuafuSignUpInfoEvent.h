#pragma once
// Asks for the player's sign-up state in the cross-server contest ("kuafu/get"). game_id is a mode,
// not sent: "see" shows the registered line-up in the ship detail panel, empty opens the sign-up
// panel. Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuSignUpInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuSignUpInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuSignUpInfoEvent";

    rt::String game_id = u"";

    explicit KuafuSignUpInfoEvent(const rt::String& game_id = u"");
};

}  // namespace game::events::kuafu
