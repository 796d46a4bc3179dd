#include "game/vo/task/DailyTaskVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(DailyTaskVO, "game.vo.task.DailyTaskVO") { c.constructible(); }

}  // namespace game::vo::task
