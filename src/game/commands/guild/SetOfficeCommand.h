#pragma once
// "guilds/set_office": with "guild_member", the current members page fetched again without a search.
// A failure changes nothing.
#include "game/events/guild/SetOfficeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class SetOfficeCommand
    : public mvc::commands::RequestCommand<events::guild::SetOfficeEvent, game::common::ServiceList::SET_OFFICE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
