/*
 * Registers the event class and declares its data field, so reflection can reach it by name.
 */
#include "game/components/velmarComponents/events/ItemRendererEvent.h"

namespace game::components::velmarComponents::events {

RT_DEFINE_CLASS(ItemRendererEvent, "game.components.velmarComponents.events.ItemRendererEvent") {
    c.var(u"data", &ItemRendererEvent::data);
}

}  // namespace game::components::velmarComponents::events
