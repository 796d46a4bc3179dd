#pragma once
// Refuses the friend invitation of a mail ("mailbox/friend_reject"; its command adds the mail page and filter in
// force).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::friends {

class FriendRejectEvent : public mvc::control::MvcEvent {
    RT_CLASS(FriendRejectEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"friendRejectEvent";

    rt::String mail_id = rt::String::empty();

    explicit FriendRejectEvent(const rt::String& mail_id);
};

}  // namespace game::events::information::friends
