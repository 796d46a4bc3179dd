#pragma once
// "fleet/enhance_rapid": the ship refresh with the reply's ship.
#include "game/events/fleet/enhance/EnhanceRapidEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class EnhanceRapidCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::EnhanceRapidEvent, game::common::ServiceList::ENHANCE_RAPID> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
