#pragma once
// "dock/supplies": loads the supplies (auto_cd, auto_token). The reply's role, resources and
// cool-downs are the common update's; the result applies nothing itself.
#include "game/events/dock/DockSupplyEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::dock {

class DockSupplyCommand
    : public mvc::commands::RequestCommand<events::dock::DockSupplyEvent, game::common::ServiceList::DOCK_SUPPLY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::dock
