#pragma once
// "guilds/get_info": the guild shown (null without "guild", or with a null one), the membership,
// the rename price and the award log. A "guild" that is no company (steps::shownGuild) is refused
// with one failure logged, and the guild shown stays.
// A failure changes nothing.
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildInfoCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildInfoEvent, game::common::ServiceList::GET_GUILD_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
