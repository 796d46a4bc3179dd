#pragma once
// "guilds/award_log": the award log.
// A failure changes nothing.
#include "game/events/guild/GuildAwardLogEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildAwardLogCommand
    : public mvc::commands::RequestCommand<events::guild::GuildAwardLogEvent, game::common::ServiceList::GUILD_AWARD_LOGS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
