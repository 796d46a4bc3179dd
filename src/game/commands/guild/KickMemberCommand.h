#pragma once
// "guilds/kick": the members page again, always unfiltered.
// A failure changes nothing.
#include "game/events/guild/KickMemberEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class KickMemberCommand
    : public mvc::commands::RequestCommand<events::guild::KickMemberEvent, game::common::ServiceList::KICK_MEMBER> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
