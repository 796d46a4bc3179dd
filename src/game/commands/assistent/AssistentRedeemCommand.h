#pragma once
// "assistant/redeem": the new redeem offers (and a copy of the task map, so the list redraws with
// them), the day's tasks and the activity points, each when the reply has it.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentRedeemEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentRedeemCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentRedeemEvent,
                                           game::common::ServiceList::ASSISTENT_REDEEM> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
