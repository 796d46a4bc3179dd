#pragma once
// On success the reply becomes the held shop state (see ExchangeReplyStore::storeShopChange).
#include "game/events/exchange/ExchangeShopPurchaseEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeShopPurchaseCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeShopPurchaseEvent, game::common::ServiceList::EXCHANGE_SHOP_PURCHASE> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
