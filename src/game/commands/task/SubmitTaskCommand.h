#pragma once
// "tasks/submit": hands a task in. Sends the story the player is in (0 outside the story scene);
// the reply's NPC dialogue, its main, daily and profession lists, the HUD's task notice, the
// guide funnels, the story's forts, the game targets and the guide's check follow.
#include <cstdint>

#include "game/events/task/SubmitTaskEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task {

class SubmitTaskCommand
    : public mvc::commands::RequestCommand<events::task::SubmitTaskEvent, game::common::ServiceList::SUBMIT_TASK> {
public:
    void execute(mvc::control::MvcEvent& event) override;

    std::uint32_t task_id = 0;

protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    std::uint32_t _story_id = 0;
};

}  // namespace game::commands::task
