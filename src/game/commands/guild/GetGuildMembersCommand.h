#pragma once
// "guilds/get_members": the membership and a page of the members.
// A failure changes nothing.
#include "game/events/guild/GetGuildMembersEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildMembersCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildMembersEvent, game::common::ServiceList::GET_GUILD_MEMBERS> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
