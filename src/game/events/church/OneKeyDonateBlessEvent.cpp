/*
 * Carries the auto-sell choice of a donation series.
 */
#include "game/events/church/OneKeyDonateBlessEvent.h"

namespace game::events::church {

// The registered name differs from the member's spelling; the string is the parameter name.
RT_DEFINE_CLASS(OneKeyDonateBlessEvent, "game.events.church.OneKeyDonateBlessEvent") { c.var(u"is_auto_sell", &OneKeyDonateBlessEvent::isAutoSell); }

OneKeyDonateBlessEvent::OneKeyDonateBlessEvent(bool isAutoSell_) : MvcEvent(EVENT_ID), isAutoSell(isAutoSell_) {}

}  // namespace game::events::church
