#pragma once
// "guilds/accept": the applicants page, with the user_id the reply names.
// A failure changes nothing.
#include "game/events/guild/AcceptGuildRequestEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class AcceptGuildRequesCommand
    : public mvc::commands::RequestCommand<events::guild::AcceptGuildRequestEvent, game::common::ServiceList::ACCEPT_GUILD_REQUEST> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
