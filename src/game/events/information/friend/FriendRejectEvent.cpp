/*
 * Registers mail_id by name and sets it from the constructor; the invitation is identified by its
 * mail, not by a friend id.
 */
#include "game/events/information/friend/FriendRejectEvent.h"

namespace game::events::information::friends {

RT_DEFINE_CLASS(FriendRejectEvent, "game.events.information.friend.FriendRejectEvent") {
    c.var(u"mail_id", &FriendRejectEvent::mail_id);
}

FriendRejectEvent::FriendRejectEvent(const rt::String& mail_id) : MvcEvent(EVENT_ID), mail_id(mail_id) {}

}  // namespace game::events::information::friends
