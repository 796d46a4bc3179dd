/*
 * Registers the enlist options by name, and fills them from the constructor.
 */
#include "game/events/inn/EnlistSailorEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(EnlistSailorEvent, "game.events.inn.EnlistSailorEvent") {
    c.var(u"mode", &EnlistSailorEvent::mode)
        .var(u"auto_cd", &EnlistSailorEvent::auto_cd)
        .var(u"auto_token", &EnlistSailorEvent::auto_token);
}

// auto_token is no parameter: the true set here replaces the field's false initialiser.
EnlistSailorEvent::EnlistSailorEvent(const rt::String& mode, bool autoCD)
    : MvcEvent(EVENT_ID), mode(mode), auto_cd(autoCD), auto_token(true) {}

}  // namespace game::events::inn
