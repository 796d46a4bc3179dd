#pragma once
// On success MainVO.exchangeInfoVO takes the reply's state, then refreshLeftSeconds and the market trends when the reply has them.
#include "game/events/exchange/ExchangeAutoSellEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeAutoSellCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeAutoSellEvent, game::common::ServiceList::EXCHANGE_AUTO_SELL> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
