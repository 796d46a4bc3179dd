/*
 * Registers the list's event class and declares its data field for access by name.
 */
#include "game/components/velmarComponents/events/ListEvent.h"

namespace game::components::velmarComponents::events {

RT_DEFINE_CLASS(ListEvent, "game.components.velmarComponents.events.ListEvent") {
    c.var(u"data", &ListEvent::data);
}

}  // namespace game::components::velmarComponents::events
