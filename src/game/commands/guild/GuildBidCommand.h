#pragma once
// "guilds/bid": the bidding figures, and the shown guild's coins after the bid on a copy.
// A failure changes nothing.
#include "game/events/guild/GuildBidEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildBidCommand
    : public mvc::commands::RequestCommand<events::guild::GuildBidEvent, game::common::ServiceList::GUILD_BID> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
