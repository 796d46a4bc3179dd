#pragma once
// "guilds/set_notice": the reply changes nothing here.
// A failure changes nothing.
#include "game/events/guild/SetGuildNoticeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class SetGuildNoticeCommand
    : public mvc::commands::RequestCommand<events::guild::SetGuildNoticeEvent, game::common::ServiceList::SET_GUILD_NOTICE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
