#pragma once
// "harbor/boss_upgrade_buff": the reply's boss, with its raised buff level and next prices,
// replaces the boss state's. A "boss" that is no boss record (common::BOSS) keeps the held one;
// the common update has logged it.
#include "game/common/ServiceList.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::boss {

class HarborBossUpgradeBuffCommand
    : public mvc::commands::RequestCommand<events::boss::HarborBossUpgradeBuffEvent,
                                           game::common::ServiceList::HARBOR_BOSS_UPGRADE_BUFF> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::boss
