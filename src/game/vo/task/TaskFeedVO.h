#pragma once
// The texts of one task feed the player may share (the common reply key "task_feed").
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::task {

class TaskFeedVO : public rt::Object {
    RT_CLASS(TaskFeedVO, rt::Object)
public:
    std::uint32_t task_id = 0;
    rt::String title = rt::String::empty();
    rt::String summary = rt::String::empty();
    rt::String msg = rt::String::empty();
    rt::String pics = rt::String::empty();

    static rt::Ref<TaskFeedVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
