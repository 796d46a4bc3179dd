/*
 * Publishes one numeric member under a different name, so lookups by name must use "item_id".
 */
#include "game/events/church/FragmentComposeEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(FragmentComposeEvent, "game.events.church.FragmentComposeEvent") { c.var(u"item_id", &FragmentComposeEvent::role_item_id_1); }

FragmentComposeEvent::FragmentComposeEvent(std::uint32_t role_item_id_1_) : MvcEvent(EVENT_ID), role_item_id_1(role_item_id_1_) {}

}  // namespace game::events::church
