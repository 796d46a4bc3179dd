/*
 * Turns one entry of a task's "targets" list into a title and a completed flag; TaskSimpleVO calls
 * it for each row.
 */
#include "game/vo/task/TaskTargetVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskTargetVO, "game.vo.task.TaskTargetVO") {
    c.var(u"title", &TaskTargetVO::title).var(u"isCompleted", &TaskTargetVO::isCompleted).constructible();
}

rt::Ref<TaskTargetVO> TaskTargetVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<TaskTargetVO>(object);
    using namespace fields;
    auto vo = rt::make<TaskTargetVO>();
    vo->title = textOf(object, u"text");
    // The text comparison is exact: "TRUE" leaves the flag false, as does a missing key.
    vo->isCompleted = has(object, u"is_completed") && rt::toString(VOUtil::member(object, u"is_completed")) == u"true";
    return vo;
}

}  // namespace game::vo::task
