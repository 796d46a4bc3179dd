#include "game/events/kuafu/KuafuResultEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuResultEvent, "game.events.kuafu.KuafuResultEvent") { }

KuafuResultEvent::KuafuResultEvent() : MvcEvent(EVENT_ID) {}
KuafuResultEvent::~KuafuResultEvent() = default;

}  // namespace game::events::kuafu
