/*
 * Builds the equipment list request with one registered flag, which is false unless the caller
 * asks for the inheritance view.
 */
#include "game/events/item/strengthen/GetEquipListEvent.h"

namespace game::events::item::strengthen {

RT_DEFINE_CLASS(GetEquipListEvent, "game.events.item.strengthen.GetEquipListEvent") {
    c.var(u"is_inherit_view", &GetEquipListEvent::is_inherit_view);
}

GetEquipListEvent::GetEquipListEvent(bool is_inherit_view) : MvcEvent(EVENT_ID), is_inherit_view(is_inherit_view) {}

}  // namespace game::events::item::strengthen
