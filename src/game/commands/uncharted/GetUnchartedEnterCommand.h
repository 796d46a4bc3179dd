#pragma once
// "uncharted/enter" with "id": a successful reply that holds "uncharted" becomes the current run
// (applyEnterReply); the scene is not changed.
#include "game/events/uncharted/GetUnchartedEnterEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::uncharted {

class GetUnchartedEnterCommand
    : public mvc::commands::RequestCommand<events::uncharted::GetUnchartedEnterEvent,
                                           game::common::ServiceList::UNCHARTED_ENTER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::uncharted
