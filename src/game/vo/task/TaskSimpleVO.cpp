#include "game/vo/task/TaskSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskSimpleVO, "game.vo.task.TaskSimpleVO") {
    c.constructible();
}

rt::Ref<TaskSimpleVO> TaskSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TaskSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::task
