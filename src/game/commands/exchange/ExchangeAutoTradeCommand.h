#pragma once
// On success MainVO.exchangeInfoVO takes the reply's state, then refreshLeftSeconds when the reply has it ("markets" is not read).
#include "game/events/exchange/ExchangeAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeAutoTradeCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeAutoTradeEvent, game::common::ServiceList::EXCHANGE_AUTO_TRADE> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
