#pragma once
// "story/quick_attack": the result becomes the story model's quick attack. At the daily attack limit the token purchase opens instead of the caller hearing back; every other answer goes to the event's callFun.
#include "game/events/story/GetStoryQuickAttackEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class StoryQuickAttackCommand : public mvc::commands::RequestCommand<events::story::GetStoryQuickAttackEvent, game::common::ServiceList::GET_STORY_QUICKATTACK> {

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
