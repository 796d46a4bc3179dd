#pragma once
// A task as the player holds it, keyed by its instance id (role_task_id): its status, targets
// and rewards, and the sort keys of the task tabs (taskType, taskLevel, statusType).
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::task {

class TaskSimpleVO : public TaskBasicVO {
    RT_CLASS(TaskSimpleVO, TaskBasicVO)
public:
    TaskSimpleVO();

    // The task statuses (status).
    static constexpr const char16_t* AVAILABLE = u"AVAILABLE";
    static constexpr const char16_t* UNAVAILABLE = u"UNAVAILABLE";
    static constexpr const char16_t* ACCEPT = u"ACCEPT";
    static constexpr const char16_t* COMPLETED = u"COMPLETED";
    // The task categories (TaskBasicVO::category).
    static constexpr const char16_t* TASK_CATEGORY_MAIN = u"TASK_CATEGORY_MAIN";
    static constexpr const char16_t* TASK_CATEGORY_DAILY = u"TASK_CATEGORY_DAILY";
    static constexpr const char16_t* TASK_CATEGORY_PROF = u"TASK_CATEGORY_PROF";
    static constexpr const char16_t* TASK_CATEGORY_SPECIAL = u"TASK_CATEGORY_SPECIAL";

    rt::String role_task_id = rt::String::empty();
    std::uint32_t rare = 0;
    rt::String status = rt::String::empty();
    // TaskTargetVO each, in the reply's order.
    rt::Ref<rt::Array> targets;
    rt::Ref<common::ResultVO> rewards;

    rt::Value hashMapKey() const override;
    // 1 when name holds "QM" (case-sensitive), otherwise 2.
    std::uint32_t taskType() const;
    // 2 while the role's level is below require_min_level, otherwise 1.
    std::uint32_t taskLevel() const;
    // 1 for a completed task, otherwise 2.
    std::uint32_t statusType() const;

    static rt::Ref<TaskSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
