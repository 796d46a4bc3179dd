#pragma once
// "role/cd": the cool-down list, applied by the common update. It shares its requester
// ("role8") with the star purchase: either cancels the other's pending request.
#include "game/events/role/GetCDListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class GetCDListCommand
    : public mvc::commands::RequestCommand<events::role::GetCDListEvent, game::common::ServiceList::GET_CD_LIST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
