/*
 * Carries a callback, which is kept out of the class table.
 */
#include "game/events/harbor/HarborGetInfoEvent.h"

#include <utility>

namespace game::events::harbor {

RT_DEFINE_CLASS(HarborGetInfoEvent, "game.events.harbor.HarborGetInfoEvent") {}

// A default-constructed event holds an empty callFun.
HarborGetInfoEvent::HarborGetInfoEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::harbor
