/*
 * Registers nickname by name and sets it from the constructor; a call without an argument leaves
 * it empty.
 */
#include "game/events/information/friend/InviteFriendEvent.h"

namespace game::events::information::friends {

RT_DEFINE_CLASS(InviteFriendEvent, "game.events.information.friend.InviteFriendEvent") {
    c.var(u"nickname", &InviteFriendEvent::nickname);
}

InviteFriendEvent::InviteFriendEvent(const rt::String& nickname) : MvcEvent(EVENT_ID), nickname(nickname) {}

}  // namespace game::events::information::friends
