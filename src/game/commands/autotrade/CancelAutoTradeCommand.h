#pragma once
// On success the reply goes to MainModelLocator::updataAutoTradeData and the route window forgets its remembered ship and captain.
#include "game/events/autotrade/CancelAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class CancelAutoTradeCommand
    : public mvc::commands::RequestCommand<events::autotrade::CancelAutoTradeEvent, game::common::ServiceList::CANCEL_AUTO_TRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
