/*
 * Builds the shareable feed texts of a task by copying the reply row's members by name, with no
 * further conversion, lookup or shared state.
 */
#include "game/vo/task/TaskFeedVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskFeedVO, "game.vo.task.TaskFeedVO") {
    c.var(u"task_id", &TaskFeedVO::task_id)
        .var(u"title", &TaskFeedVO::title)
        .var(u"summary", &TaskFeedVO::summary)
        .var(u"msg", &TaskFeedVO::msg)
        .var(u"pics", &TaskFeedVO::pics)
        .constructible();
}

rt::Ref<TaskFeedVO> TaskFeedVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TaskFeedVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::task
