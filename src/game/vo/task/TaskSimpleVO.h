#pragma once
// A task with its progress.
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::task {

class TaskSimpleVO : public TaskBasicVO {
    RT_CLASS(TaskSimpleVO, TaskBasicVO)
public:
    // The task categories (TaskBasicVO::category).
    static constexpr const char16_t* TASK_CATEGORY_MAIN = u"TASK_CATEGORY_MAIN";
    static constexpr const char16_t* TASK_CATEGORY_DAILY = u"TASK_CATEGORY_DAILY";
    static constexpr const char16_t* TASK_CATEGORY_PROF = u"TASK_CATEGORY_PROF";
    static constexpr const char16_t* TASK_CATEGORY_SPECIAL = u"TASK_CATEGORY_SPECIAL";

    // A new TaskSimpleVO copied by name from one reply object.
    static rt::Ref<TaskSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
