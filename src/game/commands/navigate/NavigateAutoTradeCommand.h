#pragma once
// "navigate/auto_trade": the automatic trade of a record. What the reply stores comes with the
// sailing; for now the command only posts its action.
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateAutoTradeCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateAutoTradeEvent,
                                           game::common::ServiceList::NAVIGATE_AUTO_TRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
