#pragma once
// "navigate/sail" to a harbour of the current region. The voyage itself comes with the sailing; for
// now the command posts its action and calls the event's callFun (may be empty) after the reply.
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateSailCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateSailEvent,
                                           game::common::ServiceList::NAVIGATE_SAIL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
