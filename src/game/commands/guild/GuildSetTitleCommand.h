#pragma once
// "guilds/set_title": the shown guild takes the requested name and is replaced by a copy, so that
// its views redraw.
// A failure changes nothing.
#include "game/events/guild/GuildSetTitleEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildSetTitleCommand
    : public mvc::commands::RequestCommand<events::guild::GuildSetTitleEvent, game::common::ServiceList::GUILD_SET_TITLE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
