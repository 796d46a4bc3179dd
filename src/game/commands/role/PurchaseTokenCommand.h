#pragma once
// "role/purchase_token": buys tokens of a cool-down. The purchase dialog data (cartsVO) is
// rebuilt from a failed reply whatever it holds, and from a successful one that holds "carts".
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class PurchaseTokenCommand : public mvc::commands::RequestCommand<events::role::PurchaseTokenEvent,
                                                                  game::common::ServiceList::PURCHASE_TOKEN> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
