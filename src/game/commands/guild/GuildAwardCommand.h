#pragma once
// "guilds/award": the award taken from the shown guild's score; the award panel closes.
// A failure changes nothing.
#include "game/events/guild/GuildAwardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildAwardCommand
    : public mvc::commands::RequestCommand<events::guild::GuildAwardEvent, game::common::ServiceList::GUILD_AWARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
