#pragma once
// "guilds/guild_donate": the guild shown, both donation figures, the skill and the membership.
// A failure changes nothing.
#include "game/events/guild/ChairmanDonateGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class ChairmanDonateGuildCommand
    : public mvc::commands::RequestCommand<events::guild::ChairmanDonateGuildEvent, game::common::ServiceList::GUILD_DONATE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
