#pragma once
// On success MainVO.exchangeInfoVO takes the reply's state, then refreshLeftSeconds when the reply has it ("markets" is not read). A failure of type "ERROR_POPULAR_FINISH" ends the popular-goods world activity.
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::exchange {

class ExchangeAutoPurchaseCommand
    : public mvc::commands::RequestCommand<events::exchange::ExchangeAutoPurchaseEvent, game::common::ServiceList::EXCHANGE_AUTO_PURCHASE> {
protected:
    rt::Ref<rt::DynObject> params() override;
    bool sendsModuleID() const override { return true; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::exchange
