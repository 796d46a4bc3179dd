#pragma once
// "harbor/attack_boss": the attack on the harbour boss. The reply's battle id is kept on the
// boss state and, when there is one, the battle is played by that id (its report fetched by
// GetFightReportCommand); the whole reply is parked on the boss state until the battle is left.
// The reply's "boss" comes with the common keys (UpdateCommand).
#include "game/common/ServiceList.h"
#include "game/events/boss/HarborAttackBossEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::boss {

class HarborAttackBossCommand
    : public mvc::commands::RequestCommand<events::boss::HarborAttackBossEvent,
                                           game::common::ServiceList::HARBOR_ATTACK_BOSS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::boss
