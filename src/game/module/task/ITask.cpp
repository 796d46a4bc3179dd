/*
 * Registers the ITask interface with the runtime's reflection, without any members.
 */
#include "game/module/task/ITask.h"

namespace game::module::task {

RT_DEFINE_CLASS(ITask, "game.module.task.ITask") {}

}  // namespace game::module::task
