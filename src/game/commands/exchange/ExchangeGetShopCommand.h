#pragma once
// On success MainVO.shopInfoVO takes the reply's shop. callFun (may be empty) gets the flag and the reply afterwards, on failure too.
#include "game/events/exchange/ExchangeGetShopEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeGetShopCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeGetShopEvent, game::common::ServiceList::EXCHANGE_GET_SHOP> {
protected:
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
