/*
 * Builds the final bracket request, which takes no arguments and registers no fields.
 */
#include "game/events/kuafu/KuafuResultEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuResultEvent, "game.events.kuafu.KuafuResultEvent") { }

KuafuResultEvent::KuafuResultEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::kuafu
