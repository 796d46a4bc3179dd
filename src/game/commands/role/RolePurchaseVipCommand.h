#pragma once
// "role/purchase_vip": buys a VIP level. A successful reply's "role" becomes the main model's
// role (the common update has applied it already; the command sets it once more).
#include "game/events/role/RolePurchaseVipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RolePurchaseVipCommand : public mvc::commands::RequestCommand<events::role::RolePurchaseVipEvent,
                                                                    game::common::ServiceList::UP_ROLE_VIP_LEVEL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
