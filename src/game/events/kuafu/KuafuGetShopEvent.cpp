/*
 * Builds the shop request; game_id is registered with hiddenVar, which keeps it out of the
 * request.
 */
#include "game/events/kuafu/KuafuGetShopEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuGetShopEvent, "game.events.kuafu.KuafuGetShopEvent") { c.hiddenVar(u"game_id", &KuafuGetShopEvent::game_id); }

KuafuGetShopEvent::KuafuGetShopEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::kuafu
