#pragma once
// "harbor/get": the current harbour (harbor_id, the role's harbour); the reply's "harbor" is applied by the
// common update. The event's callFun (may be empty) gets the success flag and the reply, success or not.
#include "game/events/harbor/HarborGetInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::harbor {

class HarborGetInfoCommand
    : public mvc::commands::RequestCommand<events::harbor::HarborGetInfoEvent,
                                           game::common::ServiceList::HARBOR_GET> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::harbor
