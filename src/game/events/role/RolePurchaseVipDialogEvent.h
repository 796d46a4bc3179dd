#pragma once
// The request for the VIP purchase dialog's data: "role/purchase_vip_dialog" (no parameter object).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class RolePurchaseVipDialogEvent : public mvc::control::MvcEvent {
    RT_CLASS(RolePurchaseVipDialogEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"RolePurchaseVipDialogEvent";

    RolePurchaseVipDialogEvent();
};

}  // namespace game::events::role
