/*
 * Builds the degrade request; it names the equipment only, since the event has no field for a
 * level or amount.
 */
#include "game/events/item/strengthen/DegradeEquipEvent.h"

namespace game::events::item::strengthen {

RT_DEFINE_CLASS(DegradeEquipEvent, "game.events.item.strengthen.DegradeEquipEvent") {
    c.var(u"role_item_id", &DegradeEquipEvent::role_item_id);
}

DegradeEquipEvent::DegradeEquipEvent(const rt::String& role_item_id) : MvcEvent(EVENT_ID), role_item_id(role_item_id) {}

}  // namespace game::events::item::strengthen
