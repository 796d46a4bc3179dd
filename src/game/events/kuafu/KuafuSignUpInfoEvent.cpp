/*
 * Builds the sign-up state request; its mode is registered with hiddenVar because only the client
 * reads it.
 */
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuSignUpInfoEvent, "game.events.kuafu.KuafuSignUpInfoEvent") { c.hiddenVar(u"game_id", &KuafuSignUpInfoEvent::game_id); }

KuafuSignUpInfoEvent::KuafuSignUpInfoEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::kuafu
