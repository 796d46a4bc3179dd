#pragma once
// "role/coins_purchase": buys coins; a successful reply that holds "carts" becomes the main
// model's cartsVO.
#include "game/events/role/CoinsPurchaseEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::role {

class CoinsPurchaseCommand : public mvc::commands::RequestCommand<events::role::CoinsPurchaseEvent,
                                                                  game::common::ServiceList::COINS_PURCHASE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::role
