/*
 * Carries the wanted player's uid and two automatic-payment choices.
 */
#include "game/events/corsair/CorsairAttackEvent.h"

namespace game::events::corsair {

RT_DEFINE_CLASS(CorsairAttackEvent, "game.events.corsair.CorsairAttackEvent") {
    c.var(u"user_id", &CorsairAttackEvent::user_id)
        .var(u"auto_token", &CorsairAttackEvent::auto_token)
        .var(u"auto_cd", &CorsairAttackEvent::auto_cd);
}

// auto_token is not an argument and stays true unless the sender changes the field afterwards.
CorsairAttackEvent::CorsairAttackEvent(const rt::String& id, bool autoCD) : MvcEvent(EVENT_ID), user_id(id), auto_cd(autoCD) {}

}  // namespace game::events::corsair
