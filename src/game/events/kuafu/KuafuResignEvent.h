#pragma once
// Registers the player's line-up for the cross-server contest again ("kuafu/resign", always with
// auto_token and auto_cd); game_id is carried, not sent. Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuResignEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuResignEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuResignEvent";

    rt::String game_id = u"";

    explicit KuafuResignEvent(const rt::String& game_id = u"");
};

}  // namespace game::events::kuafu
