#pragma once
// "fleet/enhance": the skills of the advanced panel go to the fleet model; the books ("exps") and
// the experience cool-downs ("cd.exp", null when missing) go to the fleet window's enhancement tab.
// Without a fleet window the model keys still apply.
#include "game/events/fleet/enhance/GetEnhanceEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class GetEnhanceCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::GetEnhanceEvent, game::common::ServiceList::GET_ENHANCE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
