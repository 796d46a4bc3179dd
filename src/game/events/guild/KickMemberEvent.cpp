/*
 * Carries a page and a user id, taken in the opposite order to AcceptGuildRequestEvent, which has
 * the user first.
 */
#include "game/events/guild/KickMemberEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(KickMemberEvent, "game.events.guild.KickMemberEvent") {
    c.var(u"page", &KickMemberEvent::page).var(u"user_id", &KickMemberEvent::user_id);
}

KickMemberEvent::KickMemberEvent(std::uint32_t page_, const rt::String& user_id_) : MvcEvent(EVENT_ID), page(page_), user_id(user_id_) {}

}  // namespace game::events::guild
