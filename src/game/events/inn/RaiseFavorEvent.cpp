/*
 * Builds the favour request from two flags and registers both under their wire names.
 */
#include "game/events/inn/RaiseFavorEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(RaiseFavorEvent, "game.events.inn.RaiseFavorEvent") {
    c.var(u"is_use_gold", &RaiseFavorEvent::is_use_gold).var(u"auto_cd", &RaiseFavorEvent::auto_cd);
}

// Both parameters are bool, so swapped arguments would still compile.
RaiseFavorEvent::RaiseFavorEvent(bool gold, bool autoCD) : MvcEvent(EVENT_ID), is_use_gold(gold), auto_cd(autoCD) {}

}  // namespace game::events::inn
