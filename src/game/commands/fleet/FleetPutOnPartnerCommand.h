#pragma once
// "fleet/put_on_partner": the selected ship's captain named in off_partner_id goes back to the
// partner map (last, on no ship), the reply's ship is stored, the new captain leaves the map. The
// map is republished even when the request failed, so a partner dragged out of a list returns.
#include "game/events/fleet/FleetPutOnPartnerEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetPutOnPartnerCommand
    : public mvc::commands::RequestCommand<events::fleet::FleetPutOnPartnerEvent, game::common::ServiceList::FLEET_PUT_ON_PARTNER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
