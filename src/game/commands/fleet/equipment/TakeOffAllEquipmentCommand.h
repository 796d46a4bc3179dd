#pragma once
// "fleet/take_off_all": everything the ship wore joins the spares, in its order; the reply's ship
// is stored. The spares and ships are assigned fresh copies even when nothing moved.
#include "game/events/fleet/equipment/TakeOffAllEquipmentEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class TakeOffAllEquipmentCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::TakeOffAllEquipmentEvent, game::common::ServiceList::TAKE_OFF_ALL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
