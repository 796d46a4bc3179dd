#pragma once
// One target line of a task.
#include "rt/Reflection.h"

namespace game::vo::task {

class TaskTargetVO : public rt::Object {
    RT_CLASS(TaskTargetVO, rt::Object)
public:
    rt::String title = rt::String::empty();
    bool isCompleted = false;

    // title from "text"; completed only for "is_completed" true or the text "true".
    static rt::Ref<TaskTargetVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
