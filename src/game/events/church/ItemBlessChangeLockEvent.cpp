/*
 * Describes the lock request by its owned item's id and the wanted state, and exposes both values
 * under their parameter names.
 */
#include "game/events/church/ItemBlessChangeLockEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(ItemBlessChangeLockEvent, "game.events.church.ItemBlessChangeLockEvent") { c.var(u"lock", &ItemBlessChangeLockEvent::lock).var(u"role_item_id", &ItemBlessChangeLockEvent::role_item_id); }

// A false lock_ requests unlocking.
ItemBlessChangeLockEvent::ItemBlessChangeLockEvent(const rt::String& role_item_id_, bool lock_) : MvcEvent(EVENT_ID), role_item_id(role_item_id_), lock(lock_) {}

}  // namespace game::events::church
