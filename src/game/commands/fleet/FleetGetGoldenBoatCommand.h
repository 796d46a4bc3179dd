#pragma once
// "fleet/get_golden_boat" ("fleet20"): the offer (require_vip, golds, ship_id, partner_id) goes into the
// golden-boat record; an offered ship of the static ship table closes every window and opens the
// offer panel with that one ship. A reply without require_vip, or with no golden-boat record, is
// ignored; a ship id that is 0, not a number or not in the table writes the record only.
#include "game/events/fleet/FleetGetGoldenBoatEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetGetGoldenBoatCommand : public mvc::commands::RequestCommand<events::fleet::FleetGetGoldenBoatEvent, game::common::ServiceList::FLEET_GET_GOLDEN_BOAT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
