#pragma once
// "guilds/exchange": the membership (null clears it).
// A failure changes nothing.
#include "game/events/guild/GuildExchangeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildExchangeCommand
    : public mvc::commands::RequestCommand<events::guild::GuildExchangeEvent, game::common::ServiceList::GUILD_EXCHANGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
