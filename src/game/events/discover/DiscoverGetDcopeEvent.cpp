/*
 * Carries just a completion callback, left unregistered so that the request has no parameters.
 */
#include "game/events/discover/DiscoverGetDcopeEvent.h"

#include <utility>

namespace game::events::discover {

RT_DEFINE_CLASS(DiscoverGetDcopeEvent, "game.events.discover.DiscoverGetDcopeEvent") {}

DiscoverGetDcopeEvent::DiscoverGetDcopeEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::discover
