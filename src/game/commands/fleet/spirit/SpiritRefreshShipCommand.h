#pragma once
// "spirit/refresh": the locks sent go back to the fleet window (also without a ship); the reply's ship replaces the role's ship and is selected.
#include "game/events/fleet/spirit/SpiritRefreshShipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritRefreshShipCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritRefreshShipEvent, game::common::ServiceList::SPIRIT_REFRESH> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit
