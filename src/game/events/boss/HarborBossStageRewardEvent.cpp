/*
 * Publishes a world game's id and a stage number, which together name the gift to claim.
 */
#include "game/events/boss/HarborBossStageRewardEvent.h"

namespace game::events::boss {

RT_DEFINE_CLASS(HarborBossStageRewardEvent, "game.events.boss.HarborBossStageRewardEvent") {
    c.var(u"game_id", &HarborBossStageRewardEvent::game_id).var(u"stage", &HarborBossStageRewardEvent::stage);
}

// Both are unsigned integers, so argument order matters.
HarborBossStageRewardEvent::HarborBossStageRewardEvent(std::uint32_t gameId, std::uint32_t stageNumber)
    : MvcEvent(EVENT_ID), game_id(gameId), stage(stageNumber) {}

}  // namespace game::events::boss
