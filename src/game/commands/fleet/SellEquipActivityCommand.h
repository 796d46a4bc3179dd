#pragma once
// "fleet/get_golden_equip" ("fleet23", shared with the captain take-off: a request on the busy
// channel replaces the pending one): require_vip and golds go into the sale record; while the
// golden-boat world game exists every window closes and the sale panel opens.
#include "game/events/fleet/FleetGetGoldenEquipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class SellEquipActivityCommand : public mvc::commands::RequestCommand<events::fleet::FleetGetGoldenEquipEvent, game::common::ServiceList::FLEET_GET_GOLDEN_EQUIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
