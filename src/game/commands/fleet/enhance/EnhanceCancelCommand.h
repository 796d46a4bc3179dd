#pragma once
// "fleet/enhance_cancel": the ship refresh with the reply's ship.
#include "game/events/fleet/enhance/EnhanceCancelEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class EnhanceCancelCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::EnhanceCancelEvent, game::common::ServiceList::ENHANCE_CANCEL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
