#include "game/vo/task/MainTaskVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(MainTaskVO, "game.vo.task.MainTaskVO", [](auto& c) { c.constructible(); })

}  // namespace game::vo::task
