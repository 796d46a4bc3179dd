#pragma once
// "role/get_other": another player's role. A successful reply's "role_info" becomes the main
// model's otherRole; one that is no role record (common::ROLE) is refused with one failure
// logged, and the role shown stays.
#include "game/events/role/GetOtherRoleInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class GetOtherRoleInfoCommand
    : public mvc::commands::RequestCommand<events::role::GetOtherRoleInfoEvent, game::common::ServiceList::ROLE_OTHER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
