#pragma once
// On success a reply with its own key routes replaces AutoTradeVO.routes; without it nothing changes.
#include "game/events/autotrade/AutotradeTakeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::autotrade {

class AutoTradeTakeCommand
    : public mvc::commands::RequestCommand<events::autotrade::AutotradeTakeEvent, game::common::ServiceList::AUTO_TRADE_TAKE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::autotrade
