#pragma once
// "assistant/acquire": the reply's "role_activity" becomes the activity points. "ERROR_ACQUIRE_EXCEED"
// asks the player and sends the same threshold again with ignore_acquire_warn
// (mvc/commands/ConfirmResend.h, through the request template); the common error handling shows
// nothing for it.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentAcquireEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentAcquireCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentAcquireEvent,
                                           game::common::ServiceList::ASSISTENT_ACQUIRE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
