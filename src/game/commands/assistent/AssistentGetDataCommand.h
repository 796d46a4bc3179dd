#pragma once
// "assistant/get_data": the redeem offers ("redeem_list") and the day's tasks ("missions"), each when
// the reply has it.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentGetDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentGetDataCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentGetDataEvent,
                                           game::common::ServiceList::ASSISTENT_GET_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
