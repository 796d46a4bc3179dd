#pragma once
// "inn/gamble": the discovered harbours when the reply has them, the whole
// reply as the new gamble state, then the tavern tab's setGambleVO (when the
// tab exists). A failure changes nothing. Harbours that are no list of harbour
// records (commands::common::CHART_HARBOUR) are refused with one failure logged.
#include "game/events/inn/InnGambleEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class InnGambleCommand
    : public mvc::commands::RequestCommand<events::inn::InnGambleEvent, game::common::ServiceList::INN_GAMBLE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn
