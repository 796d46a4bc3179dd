#pragma once
// "assistant/enter_uncharted" with an empty object (the event's id is not sent): a successful
// reply is applied as the enter by id, then the uncharted scene opens.
#include "game/events/uncharted/EnterUnchartedEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::uncharted {

class EnterUnchartedCommand
    : public mvc::commands::RequestCommand<events::uncharted::EnterUnchartedEvent,
                                           game::common::ServiceList::ASSISTENT_ENTER_UNCHARTED> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::uncharted
