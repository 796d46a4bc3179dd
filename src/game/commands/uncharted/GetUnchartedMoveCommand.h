#pragma once
// "uncharted/move" with "row", "col" and "auto_token", sent only while the step lock
// (UnchartedInfoPanel::canMove) is open, which it closes first. A failed reply opens it again,
// and so does a step that got no reply (a network failure, logged).
//
// A successful reply's "step" is the cell reached: it becomes the run's visited last step (the
// previous last step stays visited, and becomes the first when the run had none). On a cell
// visited before the step takes over that cell's event (into the raw step too) and the lock
// opens; on a new cell without an event ("", missing, "EVENT_NONE") the lock opens; on a new
// cell with an event, the event goes to the locator, the event panel opens and the reply's
// rewards are held for it (ResultManager::isCatchResult), the lock staying closed until the panel
// is confirmed. Then the step replaces its cell, its raw object joins stepsBackup, the run's
// current cell moves there, "total" becomes the run's gathered rewards and the run is stamped.
// A reply without a "step" object (or one without its "event" object), with a cell outside the
// grid or without a current run opens
// the lock (logged) and changes nothing else.
#include "game/events/uncharted/GetUnchartedMoveEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::uncharted {

class GetUnchartedMoveCommand
    : public mvc::commands::RequestCommand<events::uncharted::GetUnchartedMoveEvent,
                                           game::common::ServiceList::UNCHARTED_MOVE> {
public:
    void execute(mvc::control::MvcEvent& event) override;

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
    void unanswered() override;
};

}  // namespace game::commands::uncharted
