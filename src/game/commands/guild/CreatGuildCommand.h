#pragma once
// "guilds/create": the guild chat key, the creation panel closed and the first list page again.
// A failure changes nothing.
#include "game/events/guild/CreatGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class CreatGuildCommand
    : public mvc::commands::RequestCommand<events::guild::CreatGuildEvent, game::common::ServiceList::CREAT_GUILD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
