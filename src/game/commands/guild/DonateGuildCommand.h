#pragma once
// "guilds/donate": the member's donation figures, the skill replaced in place and the membership.
// A failure changes nothing.
#include "game/events/guild/DonateGuildEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class DonateGuildCommand
    : public mvc::commands::RequestCommand<events::guild::DonateGuildEvent, game::common::ServiceList::DONATE_GUILD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
