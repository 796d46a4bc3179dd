#pragma once
// "fleet/put_on_equipment": the item put on leaves the spares, the item it replaced (found on the
// ship as it was) joins them unchanged, the reply's ship is stored. A reply that names an item to
// take off without a ship of the list to take it from changes nothing (the item would be lost).
// A refused request assigns the spares anew, unchanged (none stays none), so the equipment
// tab's page is drawn again and takes double-clicks again.
#include "game/events/fleet/equipment/PutOnEquipmentEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class PutOnEquipmentCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::PutOnEquipmentEvent, game::common::ServiceList::PUT_ON_EQUIPMENT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
