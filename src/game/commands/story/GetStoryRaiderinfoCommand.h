#pragma once
// "story/raiderinfo": the raiders of a target become the story model's raider map.
#include "game/events/story/GetStoryRaiderinforEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class GetStoryRaiderinfoCommand : public mvc::commands::RequestCommand<events::story::GetStoryRaiderinforEvent, game::common::ServiceList::GET_STORY_RAIDERINFO> {

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
