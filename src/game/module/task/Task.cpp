#include "game/module/task/Task.h"

namespace game::module::task {

RT_DEFINE_CLASS(Task, "game.module.task.Task") { c.implements<ITask>().staticInstance(); }

Task::Task(Token) { setName(u"task"); }

Task::~Task() = default;

}  // namespace game::module::task
