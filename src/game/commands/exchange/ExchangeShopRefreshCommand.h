#pragma once
// On success the reply becomes the held shop state (see ExchangeReplyStore::storeShopChange).
#include "game/events/exchange/ExchangeShopRefreshEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeShopRefreshCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeShopRefreshEvent, game::common::ServiceList::EXCHANGE_SHOP_REFRESH> {
protected:
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
