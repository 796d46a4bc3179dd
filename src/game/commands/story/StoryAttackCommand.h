#pragma once
// "story/attack": one attack of a story target. The reply (with the attacked target as
// "local_target_id") goes to the movie player, which plays the movie before the fight or the
// fight at once, and is parked in the story model until the fight ends; then updata applies
// the story part of it (forts, chest state, quick-attack switches).
#include "game/events/story/StoryAttackEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class StoryAttackCommand
    : public mvc::commands::RequestCommand<events::story::StoryAttackEvent, game::common::ServiceList::STORY_ATTACK> {
public:
    void execute(mvc::control::MvcEvent& event) override;

    // Applies the story part of a fight reply (status, story chest, quick-attack switches) to
    // the story model.
    static void updata(const rt::Value& data);

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::uint32_t _target_id = 0;
};

}  // namespace game::commands::story
