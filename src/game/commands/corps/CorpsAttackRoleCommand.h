#pragma once
// "corps/attack_role": a battle id other than 0 shows that sea battle; 0 re-applies the battle
// data at once; then the new side, and the birth-fort check of a reply with battle_id 0.
#include "game/events/corps/CorpsAttackRoleEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsAttackRoleCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsAttackRoleEvent, game::common::ServiceList::CORPS_ATTACK_ROLE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps
