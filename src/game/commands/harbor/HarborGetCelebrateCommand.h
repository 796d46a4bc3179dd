#pragma once
// "harbor/celebrate": the celebration of the current harbour. Its effects (the harbour, the role, the
// tip) come with the reply's common keys; the command itself does nothing with the reply.
#include "game/events/harbor/HarborCelebrateEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::harbor {

class HarborGetCelebrateCommand
    : public mvc::commands::RequestCommand<events::harbor::HarborCelebrateEvent,
                                           game::common::ServiceList::HARBOR_CELEBRATE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::harbor
