#pragma once
// "guilds/games": the guild battle's schedule, champion, bidding figures and world activities.
// A failure changes nothing.
#include "game/events/guild/GuildGetGamesEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildGetGamesCommand
    : public mvc::commands::RequestCommand<events::guild::GuildGetGamesEvent, game::common::ServiceList::GUILD_GAMES> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
