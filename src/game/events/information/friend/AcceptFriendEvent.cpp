/*
 * Registers friend_id by name and sets it from the constructor; the id is a string here, not a
 * number.
 */
#include "game/events/information/friend/AcceptFriendEvent.h"

namespace game::events::information::friends {

RT_DEFINE_CLASS(AcceptFriendEvent, "game.events.information.friend.AcceptFriendEvent") {
    c.var(u"friend_id", &AcceptFriendEvent::friend_id);
}

AcceptFriendEvent::AcceptFriendEvent(const rt::String& friendID) : MvcEvent(EVENT_ID), friend_id(friendID) {}

}  // namespace game::events::information::friends
