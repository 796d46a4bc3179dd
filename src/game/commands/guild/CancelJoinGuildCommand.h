#pragma once
// "guilds/cancel_join": the listed guild's mark cleared, the membership and the application counts.
// A failure changes nothing.
#include "game/events/guild/CancelJoinGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class CancelJoinGuildCommand
    : public mvc::commands::RequestCommand<events::guild::CancelJoinGuildEvent, game::common::ServiceList::CANCEL_JOIN_GUILD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
