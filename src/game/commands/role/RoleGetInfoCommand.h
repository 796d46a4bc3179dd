#pragma once
// "role/get": the role refresh, with the signed-in user's uid. The common update applies the
// reply's "role" first; the event's callFun then gets the flag and the reply, on success and on
// failure.
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RoleGetInfoCommand
    : public mvc::commands::RequestCommand<events::role::RoleGetInfoEvent, game::common::ServiceList::ROLE_GET> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
