/*
 * Builds the repeat registration request; hiddenVar keeps game_id on the event but out of the
 * request.
 */
#include "game/events/kuafu/KuafuResignEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuResignEvent, "game.events.kuafu.KuafuResignEvent") { c.hiddenVar(u"game_id", &KuafuResignEvent::game_id); }

KuafuResignEvent::KuafuResignEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::kuafu
