#pragma once
// "guilds/set_declaration": the reply changes nothing here.
// A failure changes nothing.
#include "game/events/guild/SetGuildDeclarationEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class SetGuildDeclarationCommand
    : public mvc::commands::RequestCommand<events::guild::SetGuildDeclarationEvent, game::common::ServiceList::SET_GUILD_DECLARATION> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
