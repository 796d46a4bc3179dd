#include "game/vo/task/ProfessionTaskVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(ProfessionTaskVO, "game.vo.task.ProfessionTaskVO") { c.constructible(); }

}  // namespace game::vo::task
