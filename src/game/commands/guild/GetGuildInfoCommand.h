#pragma once
// "guilds/get_info": the guild shown (null without "guild"), the membership, the rename price and
// the award log.
// A failure changes nothing.
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildInfoCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildInfoEvent, game::common::ServiceList::GET_GUILD_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
