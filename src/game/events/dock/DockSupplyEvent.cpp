/*
 * Carries the supply order's two flags, both registered by name; the caller chooses auto_cd, while
 * auto_token is fixed here.
 */
#include "game/events/dock/DockSupplyEvent.h"

namespace game::events::dock {

RT_DEFINE_CLASS(DockSupplyEvent, "game.events.dock.DockSupplyEvent") { c.var(u"auto_cd", &DockSupplyEvent::auto_cd).var(u"auto_token", &DockSupplyEvent::auto_token); }

DockSupplyEvent::DockSupplyEvent(bool autoCD) : MvcEvent(EVENT_ID), auto_cd(autoCD), auto_token(true) {}

}  // namespace game::events::dock
