/*
 * Builds the sign-up request; game_id goes through hiddenVar, so it stays readable on the event
 * without being sent.
 */
#include "game/events/kuafu/KuafuSignUpSendEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuSignUpSendEvent, "game.events.kuafu.KuafuSignUpSendEvent") { c.hiddenVar(u"game_id", &KuafuSignUpSendEvent::game_id); }

KuafuSignUpSendEvent::KuafuSignUpSendEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::kuafu
