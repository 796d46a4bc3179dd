#pragma once
// "fleet/take_golden_equip" ("fleet24"): any reply gives the sale panel its OK button back; a
// successful one marks the golden equipment as bought, hides the sale icon and refreshes the
// activity column. The sale panel stays open.
#include "game/events/fleet/FleetTakeGoldenEquipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetTakeGoldenEquipCommand : public mvc::commands::RequestCommand<events::fleet::FleetTakeGoldenEquipEvent, game::common::ServiceList::FLEET_TAKE_GOLDEN_EQUIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
