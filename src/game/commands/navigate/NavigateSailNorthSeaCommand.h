#pragma once
// "navigate/sail" to a harbour of another region. The departure comes with the sailing; for now the
// command posts its action and calls the event's callFun (may be empty) after the reply.
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::navigate {

class NavigateSailNorthSeaCommand
    : public mvc::commands::RequestCommand<events::navigate::NavigateSailNorthSeaEvent,
                                           game::common::ServiceList::NAVIGATE_SAIL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::navigate
