/*
 * Copies one task's progress from a reply object by name and derives its sorting value. The task's
 * definition is not held here: it is looked up by task_id in the static task table on each call.
 */
#include "game/vo/assistent/AssistentTaskVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentTaskVO, "game.vo.assistent.AssistentTaskVO") {
    using V = AssistentTaskVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"task_id", &V::task_id)
        .var(u"completes", &V::completes)
        .var(u"total", &V::total)
        .getter(u"hashMapKey", &V::hashMapKey)
        .getter(u"sort_complete", &V::sort_complete)
        .constructible();
}

rt::Value AssistentTaskVO::hashMapKey() const { return rt::Value(task_id); }

rt::Ref<task::TaskBasicVO> AssistentTaskVO::taskBasicVO() const {
    return main::StaticTables::row(u"tasksStaticData", rt::Value(task_id)).as<task::TaskBasicVO>();
}

// 3 of 5 gives 3, while 5 of 5 gives -1. A total of 0 also gives -1, because 0 is not below 0.
std::int32_t AssistentTaskVO::sort_complete() const {
    return completes < total ? static_cast<std::int32_t>(completes) : -1;
}

rt::Ref<AssistentTaskVO> AssistentTaskVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentTaskVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
