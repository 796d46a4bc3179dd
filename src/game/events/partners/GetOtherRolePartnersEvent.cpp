/*
 * Registers the other player's uid, copied from the constructor's argument, as the request's
 * single variable.
 */
#include "game/events/partners/GetOtherRolePartnersEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetOtherRolePartnersEvent, "game.events.partners.GetOtherRolePartnersEvent") {
    c.var(u"uid", &GetOtherRolePartnersEvent::uid);
}

GetOtherRolePartnersEvent::GetOtherRolePartnersEvent(const rt::String& uid) : MvcEvent(EVENT_ID), uid(uid) {}

}  // namespace game::events::partners
