#include "game/module/task/DailyTaskTab.h"

namespace game::module::task {

RT_DEFINE_CLASS(DailyTaskTab, "game.module.task.DailyTaskTab") { c.constructible(); }

DailyTaskTab::DailyTaskTab() = default;
DailyTaskTab::~DailyTaskTab() = default;

}  // namespace game::module::task
