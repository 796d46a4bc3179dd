/*
 * Declares the refit update request. It overrides only the reply handling, so its parameters are
 * left to RequestCommand.
 */
#pragma once
// "shipyard/reform_update": as ReformAddCommand.
#include "game/events/shipyard/reform/ReformUpdateEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::reform {

class ReformUpdateCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::ReformUpdateEvent, game::common::ServiceList::REFORM_UPDATA> {
protected:
    // Acts on success only.
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::reform
