#pragma once
// "fleet/enhance_upgrade": the ship refresh with the reply's ship.
#include "game/events/fleet/enhance/EnhanceUpgradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class EnhanceUpgradeCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::EnhanceUpgradeEvent, game::common::ServiceList::ENHANCE_UPGRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance
