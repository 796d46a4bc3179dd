#pragma once
// "harbor/boss_killer_rank": the boss's damage ranking ("ranks", a list of rank rows,
// common::RANK_ROW; anything else is logged and keeps the ranking held) and the boss ("boss")
// replace those of the boss state. A "boss" that is no boss record (common::BOSS) keeps the held
// one; the common update has logged it.
#include "game/common/ServiceList.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::boss {

class HarborBossKillerRankCommand
    : public mvc::commands::RequestCommand<events::boss::HarborBossKillerRankEvent,
                                           game::common::ServiceList::HARBOR_BOSS_KILLER_RANK> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::boss
