#pragma once
// "guilds/join": the listed guild marked as applied to, the membership and the application counts; the
// application panel closes.
// A failure changes nothing.
#include "game/events/guild/JoinGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class JoinGuildCommand
    : public mvc::commands::RequestCommand<events::guild::JoinGuildEvent, game::common::ServiceList::JOIN_GUILD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
