#pragma once
// On success with "markets", MainVO.exchangeMarkets takes the market trends; nothing without. callFun (may be empty) gets the flag and the reply afterwards, on failure too.
#include "game/events/exchange/ExchangeGetMarketEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeGetMarketCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeGetMarketEvent, game::common::ServiceList::EXCHANGE_GET_MARKET> {
protected:
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
