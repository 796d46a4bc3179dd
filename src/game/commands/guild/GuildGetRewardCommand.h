#pragma once
// "guilds/get_reward": the reward marked as collected on a copy of the membership. An
// "ERROR_ACQUIRE_EXCEED" refusal asks the player and sends again with ignore_acquire_warn.
// A failure changes nothing.
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildGetRewardCommand
    : public mvc::commands::RequestCommand<events::guild::GuildGetRewardEvent, game::common::ServiceList::GET_GUILD_REWARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
