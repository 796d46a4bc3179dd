#pragma once
// "guilds/denial": the applicants page, with the user_id the reply names.
// A failure changes nothing.
#include "game/events/guild/DenialGuildRequestEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class DenialGuildRequestCommand
    : public mvc::commands::RequestCommand<events::guild::DenialGuildRequestEvent, game::common::ServiceList::DENIAL_GUILD_REQUEST> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
