/*
 * Builds the report request with battle_id registered through var, as the id has to be sent.
 */
#include "game/events/kuafu/KuafuGetReportEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuGetReportEvent, "game.events.kuafu.KuafuGetReportEvent") { c.var(u"battle_id", &KuafuGetReportEvent::battle_id); }

KuafuGetReportEvent::KuafuGetReportEvent(const rt::String& battle_id) : MvcEvent(EVENT_ID), battle_id(battle_id) {}

}  // namespace game::events::kuafu
