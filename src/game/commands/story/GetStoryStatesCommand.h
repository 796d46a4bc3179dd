#pragma once
// "story/get_stories": the player's states of the opened and the unopened stories; then the guide checks its data again.
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class GetStoryStatesCommand : public mvc::commands::RequestCommand<events::story::GetStoryStatesEvent, game::common::ServiceList::GET_STORY_STATES> {

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
