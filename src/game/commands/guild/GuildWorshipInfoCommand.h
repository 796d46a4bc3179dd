#pragma once
// "guilds/worshipinfo": the worship figures and log, handed to the worship panel when it exists.
// A failure changes nothing.
#include "game/events/guild/GuildWorshipInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildWorshipInfoCommand
    : public mvc::commands::RequestCommand<events::guild::GuildWorshipInfoEvent, game::common::ServiceList::GUILD_WORSHIPINFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
