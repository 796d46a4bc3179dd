#pragma once
// "shipyard/inherit": a reply with "ships" (a list) becomes a new shipInheritHashMap of the
// shipyard model, which the inheritance tab observes.
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::inherit {

class ShipyardInheritCommand
    : public mvc::commands::RequestCommand<events::shipyard::inherit::ShipyardInheritEvent, game::common::ServiceList::SHIPYARD_INHERIT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::inherit
