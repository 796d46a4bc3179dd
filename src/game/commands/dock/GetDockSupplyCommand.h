#pragma once
// "dock/supply_dialog": what the dock offers. The result sets, in this order, the two supply
// skills' ids and levels ("skill_id", "skill_level", "skill2_id", "skill2_level"), then coins and
// supplies (bindable: coins is heard first); an absent key gives 0.
#include "game/events/dock/GetDockSupplyEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::dock {

class GetDockSupplyCommand
    : public mvc::commands::RequestCommand<events::dock::GetDockSupplyEvent, game::common::ServiceList::GET_DOCK_SUPPLY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::dock
