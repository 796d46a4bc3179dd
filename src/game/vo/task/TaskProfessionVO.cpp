#include "game/vo/task/TaskProfessionVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskProfessionVO, "game.vo.task.TaskProfessionVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"prof_id", &TaskProfessionVO::prof_id)
        .var(u"title", &TaskProfessionVO::title)
        .getter(u"hashMapKey", &TaskProfessionVO::hashMapKey)
        .constructible();
}

rt::Value TaskProfessionVO::hashMapKey() const {
    return rt::Value(prof_id);
}

rt::Ref<TaskProfessionVO> TaskProfessionVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TaskProfessionVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::task
