#pragma once
// "items/getequips": the owned equipment (the reply's "equipments" reaches the main model through
// the common update); the forge's success figures are kept.
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::strengthen {

class GetEquipListCommand : public mvc::commands::RequestCommand<events::item::strengthen::GetEquipListEvent, game::common::ServiceList::GET_EQUIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::strengthen
