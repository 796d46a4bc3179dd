#pragma once
// On success MainVO.exchangeInfoVO takes the reply's state, then refreshLeftSeconds and the market trends when the reply has them.
#include "game/events/exchange/ExchangeTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeTradeCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeTradeEvent, game::common::ServiceList::EXCHANGE_TRADE> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
