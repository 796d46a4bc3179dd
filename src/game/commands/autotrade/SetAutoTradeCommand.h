#pragma once
// On success the reply goes to MainModelLocator::updataAutoTradeData and the route window forgets its remembered ship and captain.
#include "game/events/autotrade/SetAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class SetAutoTradeCommand
    : public mvc::commands::RequestCommand<events::autotrade::SetAutoTradeEvent, game::common::ServiceList::SET_AUTO_TRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
