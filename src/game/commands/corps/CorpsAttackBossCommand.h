#pragma once
// "corps/attack_boss": the damage as a pop-up, the new side and the re-applied battle data; a
// hit that did damage plays the sender's attack (requestFun) unless the player is now in a
// birth fort, where "3000060" is shown (and a fresh enter is sent from the inner map after a
// reply with battle_id 0).
#include "game/events/corps/CorpsAttackBossEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsAttackBossCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsAttackBossEvent, game::common::ServiceList::CORPS_ATTACK_BOSS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps
