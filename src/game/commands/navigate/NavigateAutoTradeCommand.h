#pragma once
// "navigate/auto_trade": the automatic trade along a trade record. A successful reply's
// "cargo_spaces", "trades" and "valid_trades" (each only when there) become the main model's
// cargo spaces and its two route lists; a failure changes nothing. A route list is a list of
// trade routes (commands::common::TRADE_ROUTE, each named by its purchase_harbor_id): one that is
// none, or holds a row that is none, is refused with one failure logged, and the list held stays.
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateAutoTradeCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateAutoTradeEvent,
                                           game::common::ServiceList::NAVIGATE_AUTO_TRADE> {
public:
    // What both trade-record replies store (this one and "navigate/delete_history"), a refusal
    // logged under owner with the reply's action.
    static void storeTrades(bool isSuccessful, const rt::Ref<rt::DynObject>& data, const char16_t* owner, const rt::String& action);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
