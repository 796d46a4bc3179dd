/*
 * Registers the merge-all preview, which names no items and so has no fields.
 */
#include "game/events/church/IntegrateAllPreviewEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(IntegrateAllPreviewEvent, "game.events.church.IntegrateAllPreviewEvent") {}

IntegrateAllPreviewEvent::IntegrateAllPreviewEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
