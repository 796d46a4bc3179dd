#pragma once
// "role/get_formation": another player's formation. A successful reply's "formation" list
// becomes the main model's formation, one ShipSimpleVO per ship; a list that is none, or holds a
// row that is no ship record (commands::common::SHIP), is refused with one failure logged, and
// the formation shown stays.
#include "game/events/role/RoleGetFormationEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RoleGetFormationEventCommand
    : public mvc::commands::RequestCommand<events::role::RoleGetFormationEvent,
                                           game::common::ServiceList::GET_ROLE_FORMATION> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
