#pragma once
// "items/degrade": the degraded piece replaces its entry in the main model's equipment and its
// level is written into the kept inventory reply, whose equipment the items tab then shows with
// the piece selected. A failed enhancement reloads the cool-downs.
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::strengthen {

class DegradeEquipCommand : public mvc::commands::RequestCommand<events::item::strengthen::DegradeEquipEvent, game::common::ServiceList::DEGRADE_EQUIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::strengthen
