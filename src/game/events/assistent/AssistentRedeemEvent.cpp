/*
 * Exposes the category text under the reflected name "category" and stores it exactly as the
 * caller passes it.
 */
#include "game/events/assistent/AssistentRedeemEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentRedeemEvent, "game.events.assistent.AssistentRedeemEvent") {
    c.var(u"category", &AssistentRedeemEvent::category);
}

AssistentRedeemEvent::AssistentRedeemEvent(const rt::String& category) : MvcEvent(EVENT_ID), category(category) {}

}  // namespace game::events::assistent
