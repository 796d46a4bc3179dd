/*
 * Carries the fort to enter and the cool-down choice.
 */
#include "game/events/corps/CorpsEnterEvent.h"

namespace game::events::corps {

RT_DEFINE_CLASS(CorpsEnterEvent, "game.events.corps.CorpsEnterEvent") {
    c.var(u"fort_id", &CorpsEnterEvent::fort_id).var(u"auto_cd", &CorpsEnterEvent::auto_cd);
}

// Without arguments this gives fort_id 0 and auto_cd false, the outer map.
CorpsEnterEvent::CorpsEnterEvent(std::uint32_t fortId, bool autoCD) : MvcEvent(EVENT_ID), fort_id(fortId), auto_cd(autoCD) {}

}  // namespace game::events::corps
