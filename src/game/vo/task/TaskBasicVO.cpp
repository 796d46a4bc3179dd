#include "game/vo/task/TaskBasicVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskBasicVO, "game.vo.task.TaskBasicVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"task_id", &TaskBasicVO::task_id)
        .var(u"category", &TaskBasicVO::category)
        .var(u"title", &TaskBasicVO::title)
        .getter(u"hashMapKey", &TaskBasicVO::hashMapKey)
        .constructible();
}

rt::Value TaskBasicVO::hashMapKey() const {
    return rt::Value(task_id);
}

rt::Ref<TaskBasicVO> TaskBasicVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TaskBasicVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::task
