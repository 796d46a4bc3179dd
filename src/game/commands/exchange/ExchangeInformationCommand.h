#pragma once
// On success MainVO.exchangeInformationVO takes the trade information, every cargo line with the reply's profit_multiply (0 without one).
#include "game/events/exchange/ExchangeInformationEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeInformationCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeInformationEvent, game::common::ServiceList::EXCHANGE_INFORMATION> {
protected:
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
