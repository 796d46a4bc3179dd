#pragma once
// A friend invitation for a player by name: "mailbox/friend_invite" with nickname.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::friends {

class InviteFriendEvent : public mvc::control::MvcEvent {
    RT_CLASS(InviteFriendEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"inviteFriendEvent";

    rt::String nickname = rt::String::empty();

    explicit InviteFriendEvent(const rt::String& nickname = rt::String::empty());
};

}  // namespace game::events::information::friends
