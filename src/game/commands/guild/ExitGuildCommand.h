#pragma once
// "guilds/exit": the chat key, the member list emptied, the membership (and the role's guild when
// it ends), the application counts; every window closes.
// A failure changes nothing.
#include "game/events/guild/ExitGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class ExitGuildCommand
    : public mvc::commands::RequestCommand<events::guild::ExitGuildEvent, game::common::ServiceList::EXIT_GUILD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
