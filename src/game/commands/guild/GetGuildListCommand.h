#pragma once
// "guilds/get_guilds": the player's standing towards guilds and a page of the guild list.
// A failure changes nothing.
#include "game/events/guild/GetGuildListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildListCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildListEvent, game::common::ServiceList::GET_GUILD_LIST> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
