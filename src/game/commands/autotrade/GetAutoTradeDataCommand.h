#pragma once
// On success the whole reply goes to MainModelLocator::updataAutoTradeData (harbours, ships, partners, routes, cargo, exchange; the pick state back to 0).
#include "game/events/autotrade/GetAutoTradeDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class GetAutoTradeDataCommand
    : public mvc::commands::RequestCommand<events::autotrade::GetAutoTradeDataEvent, game::common::ServiceList::GET_AUTO_TRADE_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
