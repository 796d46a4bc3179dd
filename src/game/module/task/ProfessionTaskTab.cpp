#include "game/module/task/ProfessionTaskTab.h"

#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Point.h"

namespace game::module::task {

RT_DEFINE_CLASS(ProfessionTaskTab, "game.module.task.ProfessionTaskTab") { c.constructible(); }

ProfessionTaskTab::ProfessionTaskTab() = default;
ProfessionTaskTab::~ProfessionTaskTab() = default;

}  // namespace game::module::task
