#pragma once
// A task with its progress.
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::task {

class TaskSimpleVO : public TaskBasicVO {
    RT_CLASS(TaskSimpleVO, TaskBasicVO)
public:
    // A new TaskSimpleVO copied by name from one reply object.
    static rt::Ref<TaskSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
