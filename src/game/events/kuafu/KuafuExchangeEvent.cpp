/*
 * Builds the exchange request with one registered item_id, an unsigned number that defaults to 0.
 */
#include "game/events/kuafu/KuafuExchangeEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuExchangeEvent, "game.events.kuafu.KuafuExchangeEvent") { c.var(u"item_id", &KuafuExchangeEvent::item_id); }

KuafuExchangeEvent::KuafuExchangeEvent(std::uint32_t item_id) : MvcEvent(EVENT_ID), item_id(item_id) {}

}  // namespace game::events::kuafu
