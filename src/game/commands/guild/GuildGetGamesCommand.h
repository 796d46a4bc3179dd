#pragma once
// "guilds/games": the guild battle's schedule, champion, bidding figures and world activities.
// A failure changes nothing. "games" (a list of objects) becomes the battle's schedule, a
// non-null "champion" the champion company (common::GUILD, named by no field: any object, one
// without a guild_id the champion of no company) and "available_games" the world activities
// (common::WORLD_GAME, each named by its game_id), which are then evaluated again; a value of
// another shape, or a record that is none, is refused with one failure logged and the model
// keeps what it held for that key. The forms a server writes for a list ({} for an empty one, an
// object keyed by index) and ids written as text are read as they stand for.
#include "game/events/guild/GuildGetGamesEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildGetGamesCommand
    : public mvc::commands::RequestCommand<events::guild::GuildGetGamesEvent, game::common::ServiceList::GUILD_GAMES> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
