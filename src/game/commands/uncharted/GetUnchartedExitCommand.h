#pragma once
// "uncharted/exit" without a parameter object: a successful reply keeps its "report" for the
// home harbour, gives the uncharted scene's children the mouse again (ClearUncharted) and takes
// the player home: to the discovery scene while a discovery voyage is in progress
// (MainHarborManager::IS_DOING), else to the main city. A failed reply changes nothing.
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::uncharted {

class GetUnchartedExitCommand
    : public mvc::commands::RequestCommand<events::uncharted::GetUnchartedExitEvent,
                                           game::common::ServiceList::UNCHARTED_EXIT> {
protected:
    rt::Ref<rt::DynObject> params() override { return nullptr; }
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::uncharted
