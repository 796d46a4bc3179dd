#pragma once
// On success the reply goes to MainModelLocator::updataAutoTradeData and the route window forgets its remembered ship and captain.
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class AutoSetAutoTradeCommand
    : public mvc::commands::RequestCommand<events::autotrade::AutoSetAutoTradeEvent, game::common::ServiceList::AUTO_SET_AUTO_TRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
