/*
 * Builds a task from a reply object and derives the keys by which tasks are sorted.
 * getInstanceByObject first hands the new instance to upDataInstanceByObject for the basic task
 * data, then reads the id, status, targets and rewards itself. The three sort keys are not stored:
 * each call works them out again from the current name, level and status, so they follow later
 * changes to those values.
 */
#include "game/vo/task/TaskSimpleVO.h"

#include "com/norrik/utils/MyString.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskFields.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskSimpleVO, "game.vo.task.TaskSimpleVO") {
    c.var(u"role_task_id", &TaskSimpleVO::role_task_id)
        .var(u"rare", &TaskSimpleVO::rare)
        .var(u"status", &TaskSimpleVO::status)
        .var(u"targets", &TaskSimpleVO::targets)
        .var(u"rewards", &TaskSimpleVO::rewards)
        .getter(u"taskType", &TaskSimpleVO::taskType)
        .getter(u"taskLevel", &TaskSimpleVO::taskLevel)
        .getter(u"statusType", &TaskSimpleVO::statusType)
        .constructible();
}

TaskSimpleVO::TaskSimpleVO() : targets(rt::make<rt::Array>()) {}

rt::Value TaskSimpleVO::hashMapKey() const {
    return rt::Value(role_task_id);
}

std::uint32_t TaskSimpleVO::taskType() const {
    return com::norrik::utils::MyString::hasMaskString(name, u"QM") ? 1u : 2u;
}

// Without a main model the level counts as 0, so a task requiring level 1 gives 2 and one
// requiring level 0 gives 1. A role exactly at the required level also gives 1.
std::uint32_t TaskSimpleVO::taskLevel() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    std::int64_t level = main ? main->getRoleLevel() : 0;
    return level < static_cast<std::int64_t>(require_min_level) ? 2u : 1u;
}

std::uint32_t TaskSimpleVO::statusType() const {
    return status == rt::String(COMPLETED) ? 1u : 2u;
}

rt::Ref<TaskSimpleVO> TaskSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<TaskSimpleVO>(object);
    using namespace fields;
    auto vo = rt::make<TaskSimpleVO>();
    upDataInstanceByObject(object, *vo);
    vo->role_task_id = textOf(object, u"role_task_id");
    vo->rare = uintOf(object, u"rare");
    vo->status = textOf(object, u"status");
    // Without this key targets stays the empty list made by the constructor, whereas rewards stays
    // null without its own key.
    if (has(object, u"targets")) {
        // A new task's own list is empty: the targets go there.
        if (auto list = VOUtil::member(object, u"targets").as<rt::Array>())
            for (const rt::Value& row : list->items()) vo->targets->push(rt::Value(TaskTargetVO::getInstanceByObject(row)));
    }
    if (has(object, u"rewards")) vo->rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"rewards"));
    return vo;
}

}  // namespace game::vo::task
