#pragma once
// "guilds/get_applicants": a page of the applicants; the page's user_id emptied.
// A failure changes nothing.
#include "game/events/guild/GetGuildApplicantsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildApplicantsCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildApplicantsEvent, game::common::ServiceList::GET_GUILD_APPLICANTS> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
