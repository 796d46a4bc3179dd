#pragma once
// "fleet/equipments": the reply's partners, sorted by post, route (numbers ascending) and rarity (text
// descending), become the partner map. The spare items come with the common update.
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class EquipmentsCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::EquipmentsEvent, game::common::ServiceList::GET_EQUIPMENTS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
