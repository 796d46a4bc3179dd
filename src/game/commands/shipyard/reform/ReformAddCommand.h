#pragma once
// "shipyard/reform_add": the reply's "ship" replaces the ship of its key in the main model, becomes
// the selected ship, and the ship list is published again as a new map (storeReformedShip).
#include "game/events/shipyard/reform/ReformAddEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::reform {

class ReformAddCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::ReformAddEvent, game::common::ServiceList::REFORM_ADD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::reform
