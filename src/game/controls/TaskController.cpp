/*
 * Routes the task window's requests on the task channel: the main and profession lists, submitting
 * a task, and the changes to daily tasks. The dispatcher is set first, then each event id is
 * paired with its command.
 */
#include "game/controls/TaskController.h"

#include "game/commands/task/SubmitTaskCommand.h"
#include "game/commands/task/daily/AcceptDailyTaskCommand.h"
#include "game/commands/task/daily/CancelDailyTaskCommand.h"
#include "game/commands/task/daily/RefreshDailyTaskListCommand.h"
#include "game/commands/task/main/GetMainTaskListCommand.h"
#include "game/commands/task/profession/GetProfessionTaskListCommand.h"
#include "game/commands/task/profession/SetProfessionCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(TaskController, "game.controls.TaskController") {}

TaskController::TaskController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_TASK);
    namespace cmd = commands::task;
    namespace ev = events::task;
    // The two aliases keep the sides apart. Commands and events both have namespaces called main,
    // daily and profession, so opening both with using directives would make those prefixes
    // ambiguous.
    addCommand<cmd::main::GetMainTaskListCommand>(ev::main::GetMainTaskListEvent::EVENT_ID);
    // Submitting has one event directly under task, not one for each kind of task.
    addCommand<cmd::SubmitTaskCommand>(ev::SubmitTaskEvent::EVENT_ID);
    addCommand<cmd::daily::AcceptDailyTaskCommand>(ev::daily::AcceptDailyTaskEvent::EVENT_ID);
    addCommand<cmd::daily::CancelDailyTaskCommand>(ev::daily::CancelDailyTaskEvent::EVENT_ID);
    addCommand<cmd::daily::RefreshDailyTaskListCommand>(ev::daily::RefreshDailyTaskListEvent::EVENT_ID);
    addCommand<cmd::profession::GetProfessionTaskListCommand>(ev::profession::GetProfessionTaskListEvent::EVENT_ID);
    addCommand<cmd::profession::SetProfessionCommand>(ev::profession::SetProfessionEvent::EVENT_ID);
}

}  // namespace game::controls
