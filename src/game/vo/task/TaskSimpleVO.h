#pragma once
// A task with its progress.
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::task {

class TaskSimpleVO : public TaskBasicVO {
    RT_CLASS(TaskSimpleVO)
public:
};

}  // namespace game::vo::task
