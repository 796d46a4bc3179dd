#pragma once
// "navigate/auto_trade": the automatic trade along a trade record. A successful reply's
// "cargo_spaces", "trades" and "valid_trades" (each only when there) become the main model's
// cargo spaces and its two route lists; a failure changes nothing.
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateAutoTradeCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateAutoTradeEvent,
                                           game::common::ServiceList::NAVIGATE_AUTO_TRADE> {
public:
    // What both trade-record replies store (this one and "navigate/delete_history").
    static void storeTrades(bool isSuccessful, const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
