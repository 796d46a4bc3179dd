#pragma once
// On success profit, runtime, discount and gold_profit are set in this order from the reply (an absent key sets 0). A newer preview replaces a pending one on the same requester, so only the newest reply lands.
#include "game/events/autotrade/PreviewAutoTradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class PreviewAutoTradeCommand
    : public mvc::commands::RequestCommand<events::autotrade::PreviewAutoTradeEvent, game::common::ServiceList::PREVIEW_AUTO_TRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
