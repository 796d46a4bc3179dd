#pragma once
// "fleet/take_off_partner" (the channel of the golden-equipment request): the selected ship's
// captain named in off_partner_id goes back to the partner map, last and on no ship; the reply's
// ship is stored. A failed request changes nothing.
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetTakeOffPartnerCommand
    : public mvc::commands::RequestCommand<events::fleet::FleetTakeOffPartnerEvent, game::common::ServiceList::FLEET_TAKE_OFF_PARTNER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
