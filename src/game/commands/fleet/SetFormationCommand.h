#pragma once
// "fleet/set_formation": formation_id and the placements ({slot, role_ship_id} each), sent even
// when there is none. The reply's ship briefs are the common update's.
#include "game/events/fleet/SetFormationEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class SetFormationCommand
    : public mvc::commands::RequestCommand<events::fleet::SetFormationEvent, game::common::ServiceList::SET_FORMATION> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
