#pragma once
// "story/take_story_chest": the reward chest; a success stores the chest state and announces "FRESH_CHEST_CHACKED" on "main".
#include "game/events/story/TakeStoryChestEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class TakeStoryChestCommand : public mvc::commands::RequestCommand<events::story::TakeStoryChestEvent, game::common::ServiceList::TAKE_STORY_CHEST> {
protected:
    rt::Ref<rt::DynObject> params() override;
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
