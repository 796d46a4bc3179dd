#pragma once
// "assistant/get_game_uncharted" with an empty object (the event's id is not sent): a successful
// reply with "cd" hands "cd"."uncharted_game" to the uncharted world activity's panel.
#include "game/events/uncharted/GetGameUnchartedEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::uncharted {

class GetGameUnchartedCommand
    : public mvc::commands::RequestCommand<events::uncharted::GetGameUnchartedEvent,
                                           game::common::ServiceList::ASSISTENT_GET_GAME_UNCHARTED> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::uncharted
