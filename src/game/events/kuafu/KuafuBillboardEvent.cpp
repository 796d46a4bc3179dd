/*
 * Builds the bracket request, which has no fields and is identified by its id alone.
 */
#include "game/events/kuafu/KuafuBillboardEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuBillboardEvent, "game.events.kuafu.KuafuBillboardEvent") { }

KuafuBillboardEvent::KuafuBillboardEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::kuafu
