#pragma once
// "role/purchase_vip_dialog": the VIP purchase dialog's data, sent without a parameter object.
// A successful reply's "vipinfo" becomes the main model's vipInfo as it came.
#include "game/events/role/RolePurchaseVipDialogEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class RolePurchaseVipDialogCommand
    : public mvc::commands::RequestCommand<events::role::RolePurchaseVipDialogEvent,
                                           game::common::ServiceList::UP_ROLE_VIP_LEVEL_DIALOG> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
