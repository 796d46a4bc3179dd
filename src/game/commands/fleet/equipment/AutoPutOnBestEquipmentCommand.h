#pragma once
// "fleet/auto_put_on": the reply's equipments replace the whole spare list; its ship is stored.
#include "game/events/fleet/equipment/AutoPutOnBestEquipmentEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class AutoPutOnBestEquipmentCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::AutoPutOnBestEquipmentEvent, game::common::ServiceList::AUTO_PUT_ON> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
