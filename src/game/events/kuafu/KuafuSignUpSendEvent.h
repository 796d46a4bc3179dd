#pragma once
// Signs the player up for the cross-server contest ("kuafu/signup"); game_id is carried, not sent.
// Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuSignUpSendEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuSignUpSendEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuSignUpSendEvent";

    rt::String game_id = u"";

    explicit KuafuSignUpSendEvent(const rt::String& game_id = u"");
};

}  // namespace game::events::kuafu
