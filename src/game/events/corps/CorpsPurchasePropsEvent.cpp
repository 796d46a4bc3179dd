/*
 * Carries only the cool-down choice; the event has no field for which prop or how many to buy.
 */
#include "game/events/corps/CorpsPurchasePropsEvent.h"

namespace game::events::corps {

RT_DEFINE_CLASS(CorpsPurchasePropsEvent, "game.events.corps.CorpsPurchasePropsEvent") {
    c.var(u"auto_cd", &CorpsPurchasePropsEvent::auto_cd);
}

CorpsPurchasePropsEvent::CorpsPurchasePropsEvent(bool autoCD) : MvcEvent(EVENT_ID), auto_cd(autoCD) {}

}  // namespace game::events::corps
