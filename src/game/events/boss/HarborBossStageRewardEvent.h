#pragma once
// Claims the gift of one boss stage ("harbor/boss_stage_reward") of the boss's world game.
// Dispatched on "main"; its id starts in lower case.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::boss {

class HarborBossStageRewardEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborBossStageRewardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"harborBossStageRewardEvent";

    std::uint32_t game_id = 0;
    std::uint32_t stage = 0;

    HarborBossStageRewardEvent(std::uint32_t gameId, std::uint32_t stage);
};

}  // namespace game::events::boss
