#pragma once
// "fleet/take_off_equipment": the item taken off (found on the ship as it was) joins the spares
// and the reply's ship is stored; without a ship of the list nothing changes.
#include "game/events/fleet/equipment/TakeOffEquipmentEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class TakeOffEquipmentCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::TakeOffEquipmentEvent, game::common::ServiceList::TAKE_OFF_EQUIPMENT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
