/*
 * Registers the ranking request with an empty field list, as it needs no parameters.
 */
#include "game/events/boss/HarborBossKillerRankEvent.h"

namespace game::events::boss {

RT_DEFINE_CLASS(HarborBossKillerRankEvent, "game.events.boss.HarborBossKillerRankEvent") {}

HarborBossKillerRankEvent::HarborBossKillerRankEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::boss
