#pragma once
// "role/clear_cd": clears a cool-down. What changed comes back in the reply's common state.
#include "game/events/role/ClearCDEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class ClearCDCommand
    : public mvc::commands::RequestCommand<events::role::ClearCDEvent, game::common::ServiceList::CLEAR_CD> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
