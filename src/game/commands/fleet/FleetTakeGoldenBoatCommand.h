#pragma once
// "fleet/take_golden_boat" ("fleet21"): any reply gives the offer panel its OK button back; a
// successful one closes the panel, hides the golden boat icon, marks the golden ship as owned and
// refreshes the activity column (which then offers the golden equipment).
#include "game/events/fleet/FleetTakeGoldenBoatEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetTakeGoldenBoatCommand : public mvc::commands::RequestCommand<events::fleet::FleetTakeGoldenBoatEvent, game::common::ServiceList::FLEET_TAKE_GOLDEN_BOAT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
