#include "game/vo/task/MainTaskVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(MainTaskVO, "game.vo.task.MainTaskVO") { c.constructible(); }

}  // namespace game::vo::task
