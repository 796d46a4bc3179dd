#pragma once
// "harbor/boss_stage_reward": the claimed stage shows through the reply's boss (the common
// update) and the reward through the common reward pop-ups; the result itself adds nothing.
#include "game/common/ServiceList.h"
#include "game/events/boss/HarborBossStageRewardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::boss {

class HarborBossStageRewardCommand
    : public mvc::commands::RequestCommand<events::boss::HarborBossStageRewardEvent,
                                           game::common::ServiceList::HARBOR_BOSS_STAGE_REWARD> {
protected:
    void result(bool, const rt::Ref<rt::DynObject>&) override {}
};

}  // namespace game::commands::boss
