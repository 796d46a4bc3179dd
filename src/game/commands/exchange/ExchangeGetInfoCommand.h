#pragma once
// On success MainVO.exchangeInfoVO takes the reply's state, then refreshLeftSeconds and the market trends when the reply has them. callFun (may be empty) gets the flag and the reply afterwards, on failure too.
#include "game/events/exchange/ExchangeGetInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeGetInfoCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeGetInfoEvent, game::common::ServiceList::EXCHANGE_GET> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
