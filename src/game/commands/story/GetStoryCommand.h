#pragma once
// "story/getdata": the forts of one story with the carts, the quick-attack state and the chest state. For the task link navigation the forts go to the link road and the story model keeps its own.
#include "game/events/story/GetStoryEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class GetStoryCommand : public mvc::commands::RequestCommand<events::story::GetStoryEvent, game::common::ServiceList::GET_STORY> {
protected:
    rt::Ref<rt::DynObject> params() override;
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
