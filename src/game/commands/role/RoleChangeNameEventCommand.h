#pragma once
// "role/change_nickname": renames the role; the event's function runs after a successful rename
// only.
#include "game/events/role/RoleChangeNameEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RoleChangeNameEventCommand
    : public mvc::commands::RequestCommand<events::role::RoleChangeNameEvent,
                                           game::common::ServiceList::GET_ROLE_CHANGE_NICKNAME> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
