#pragma once
// Accepts a friend invitation ("mailbox/friend_accept"; its command sends friend_id as role_id).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::friends {

class AcceptFriendEvent : public mvc::control::MvcEvent {
    RT_CLASS(AcceptFriendEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"acceptFriendEvent";

    rt::String friend_id = rt::String::empty();

    explicit AcceptFriendEvent(const rt::String& friendID);
};

}  // namespace game::events::information::friends
