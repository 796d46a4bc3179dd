/*
 * Builds the candidate refresh request, registering four fields of which callers choose two
 * through the constructor.
 */
#include "game/events/inn/RefreshInnPartnerEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(RefreshInnPartnerEvent, "game.events.inn.RefreshInnPartnerEvent") {
    c.var(u"certain", &RefreshInnPartnerEvent::certain)
        .var(u"force", &RefreshInnPartnerEvent::force)
        .var(u"auto_cd", &RefreshInnPartnerEvent::auto_cd)
        .var(u"auto_token", &RefreshInnPartnerEvent::auto_token);
}

// Both auto flags are set here, overriding their false defaults in the class; a caller can change
// them only after construction.
RefreshInnPartnerEvent::RefreshInnPartnerEvent(std::uint32_t isCertain, bool isForce)
    : MvcEvent(EVENT_ID), certain(isCertain), force(isForce), auto_cd(true), auto_token(true) {}

}  // namespace game::events::inn
