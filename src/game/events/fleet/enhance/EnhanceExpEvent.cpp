/*
 * Registers both flags by name and fills them from the constructor, whose first argument is
 * use_exp and second no_warning.
 */
#include "game/events/fleet/enhance/EnhanceExpEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(EnhanceExpEvent, "game.events.fleet.enhance.EnhanceExpEvent") { c.var(u"use_exp", &EnhanceExpEvent::use_exp).var(u"no_warning", &EnhanceExpEvent::no_warning); }

EnhanceExpEvent::EnhanceExpEvent(bool useExp, bool noWarning) : MvcEvent(EVENT_ID), use_exp(useExp), no_warning(noWarning) {}

}  // namespace game::events::fleet::enhance
