/*
 * Declares the automatic refit request, which builds its own parameters and shares its reply
 * handling with the other refit commands.
 */
#pragma once
// "shipyard/auto_reform" with role_ship_id and type: as ReformAddCommand.
#include "game/events/shipyard/reform/AutoReformEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::reform {

class AutoReformCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::AutoReformEvent, game::common::ServiceList::AUTO_REFORM> {
protected:
    rt::Ref<rt::DynObject> params() override;
    // A failed reply is ignored, so the stored ship stays.
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::reform
