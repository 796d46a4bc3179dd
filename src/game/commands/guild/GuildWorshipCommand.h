#pragma once
// "guilds/worship": as the worship information, then the member's score raised by the worship and
// handed to the guild window.
// A failure changes nothing.
#include "game/events/guild/GuildWorshipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildWorshipCommand
    : public mvc::commands::RequestCommand<events::guild::GuildWorshipEvent, game::common::ServiceList::GUILD_WORSHIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
