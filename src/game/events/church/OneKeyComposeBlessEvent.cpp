/*
 * Defines a merge request that names no blessings, since it registers no fields.
 */
#include "game/events/church/OneKeyComposeBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(OneKeyComposeBlessEvent, "game.events.church.OneKeyComposeBlessEvent") {}

OneKeyComposeBlessEvent::OneKeyComposeBlessEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
