/*
 * Registers the partner's id for the superman stage; the book used is not part of the event.
 */
#include "game/events/partners/PartnersSupermanEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(PartnersSupermanEvent, "game.events.partners.PartnersSupermanEvent") {
    c.var(u"role_partner_id", &PartnersSupermanEvent::role_partner_id);
}

PartnersSupermanEvent::PartnersSupermanEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
