#pragma once
// "role/purchase_vip": buys a VIP level. The reply's "role" is applied by the common update (as
// on every reply); the command itself stores nothing.
#include "game/events/role/RolePurchaseVipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RolePurchaseVipCommand : public mvc::commands::RequestCommand<events::role::RolePurchaseVipEvent,
                                                                    game::common::ServiceList::UP_ROLE_VIP_LEVEL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
