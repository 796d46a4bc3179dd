#pragma once
// "guilds/getbidinfo": the bidding figures.
// A failure changes nothing.
#include "game/events/guild/GuildGetBidInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildGetBidInfoCommand
    : public mvc::commands::RequestCommand<events::guild::GuildGetBidInfoEvent, game::common::ServiceList::GUILD_GET_BID_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
