#include "game/vo/task/TaskSimpleVO.h"


namespace game::vo::task {

RT_DEFINE_CLASS(TaskSimpleVO, "game.vo.task.TaskSimpleVO", [](auto& c) {
    c.template base<TaskBasicVO>()
        .constructible();
})

}  // namespace game::vo::task
