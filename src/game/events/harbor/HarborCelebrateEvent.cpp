/*
 * A signal without fields; the constructor only gives the base its event id.
 */
#include "game/events/harbor/HarborCelebrateEvent.h"

namespace game::events::harbor {

RT_DEFINE_CLASS(HarborCelebrateEvent, "game.events.harbor.HarborCelebrateEvent") {}

HarborCelebrateEvent::HarborCelebrateEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::harbor
