#pragma once
// "story/raider": the replay of a raider's battle. The latest replies are kept (as copies, the
// newest kRepliesKept of the run), so a battle shown again is not asked for again and may then
// be skipped when its reply offers skipping.
#include <cstddef>

#include "game/events/story/StoryRaiderEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class StoryRaiderCommand
    : public mvc::commands::RequestCommand<events::story::StoryRaiderEvent, game::common::ServiceList::GET_STORY_RAIDER> {
public:
    static constexpr std::size_t kRepliesKept = 20;

    void execute(mvc::control::MvcEvent& event) override;

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    // Plays a battle reply (a copy of its own).
    void play(const rt::Ref<rt::DynObject>& data);
    rt::String _fid = rt::String::empty();
};

}  // namespace game::commands::story
