#include "game/events/boss/HarborBossKillerRankEvent.h"

namespace game::events::boss {

RT_DEFINE_CLASS(HarborBossKillerRankEvent, "game.events.boss.HarborBossKillerRankEvent") {}

HarborBossKillerRankEvent::HarborBossKillerRankEvent() : MvcEvent(EVENT_ID) {}
HarborBossKillerRankEvent::~HarborBossKillerRankEvent() = default;

}  // namespace game::events::boss
