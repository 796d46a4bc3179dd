/*
 * Fills task descriptions by layering three sources. The record is read first, the row of the
 * static task table with the same task_id then overwrites the descriptive fields, and last come
 * the record's optional parts. getInstanceByObject runs this on a new object, while
 * upDataInstanceByObject can refill an existing one in place. The order of the layers decides
 * which source wins, so it must be kept.
 */
#include "game/vo/task/TaskBasicVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskFields.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "rt/Array.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskBasicVO, "game.vo.task.TaskBasicVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"task_id", &TaskBasicVO::task_id)
        .var(u"name", &TaskBasicVO::name)
        .var(u"title", &TaskBasicVO::title)
        .var(u"introduction", &TaskBasicVO::introduction)
        .var(u"detail", &TaskBasicVO::detail)
        .var(u"require_min_level", &TaskBasicVO::require_min_level)
        .var(u"require_max_level", &TaskBasicVO::require_max_level)
        .var(u"category", &TaskBasicVO::category)
        .var(u"prof_id", &TaskBasicVO::prof_id)
        .var(u"is_require_paid", &TaskBasicVO::is_require_paid)
        .var(u"price", &TaskBasicVO::price)
        .var(u"m_id", &TaskBasicVO::m_id)
        .var(u"activity", &TaskBasicVO::activity)
        .var(u"show_progress", &TaskBasicVO::show_progress)
        .var(u"profession", &TaskBasicVO::profession)
        .var(u"effects", &TaskBasicVO::effects)
        .var(u"feed_rewards", &TaskBasicVO::feed_rewards)
        .getter(u"hashMapKey", &TaskBasicVO::hashMapKey)
        .constructible();
}

TaskBasicVO::TaskBasicVO() : effects(rt::make<rt::Array>()) {}

rt::Value TaskBasicVO::hashMapKey() const {
    return rt::Value(task_id);
}

rt::Ref<TaskBasicVO> TaskBasicVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<TaskBasicVO>(object);
    auto vo = rt::make<TaskBasicVO>();
    upDataInstanceByObject(object, *vo);
    return vo;
}

TaskBasicVO& TaskBasicVO::upDataInstanceByObject(const rt::Value& object, TaskBasicVO& vo) {
    VOUtil::readByHand<TaskBasicVO>(object);
    using namespace fields;
    // These reads assign even when the record lacks the field, so refilling an existing task
    // resets such fields to 0, false or empty text unless the static row supplies them.
    vo.task_id = uintOf(object, u"task_id");
    vo.name = textOf(object, u"name");
    vo.title = textOf(object, u"title");
    vo.introduction = textOf(object, u"introduction");
    vo.detail = textOf(object, u"detail");
    vo.require_min_level = uintOf(object, u"require_min_level");
    vo.require_max_level = uintOf(object, u"require_max_level");
    vo.category = textOf(object, u"category");
    vo.prof_id = uintOf(object, u"prof_id");
    vo.is_require_paid = flagOf(object, u"is_require_paid");
    vo.price = uintOf(object, u"price");
    vo.m_id = uintOf(object, u"m_id");
    vo.activity = uintOf(object, u"activity");
    // Shares the record's array instead of copying it. A missing or non-list value leaves null,
    // replacing the constructor's empty array, and the static row does not fill it in.
    vo.effects = VOUtil::member(object, u"effects").as<rt::Array>();

    auto row = main::StaticTables::row(u"tasksStaticData", rt::Value(vo.task_id)).as<TaskBasicVO>();
    // When vo is itself the table's row there is nothing to copy. Otherwise the static values win
    // even if the record had its own: a record price of 5 with a static price of 20 ends as 20.
    if (row && row.get() != &vo) {
        vo.name = row->name;
        vo.title = row->title;
        vo.introduction = row->introduction;
        vo.detail = row->detail;
        vo.category = row->category;
        vo.prof_id = row->prof_id;
        vo.require_min_level = row->require_min_level;
        vo.require_max_level = row->require_max_level;
        vo.is_require_paid = row->is_require_paid;
        vo.price = row->price;
        vo.m_id = row->m_id;
        vo.activity = row->activity;
        // Found through the static task's prof_id; if the profession table has no match, vo keeps
        // the profession it had.
        auto prof = main::StaticTables::row(u"professionStaticData", rt::Value(row->prof_id)).as<TaskProfessionVO>();
        if (prof) vo.profession = prof;
    }
    // These three are assigned only when the record holds them, so on a refill a short record
    // keeps the earlier values. The profession comes after the static lookup so that the record's
    // one wins.
    if (has(object, u"profession")) vo.profession = TaskProfessionVO::getInstanceByObject(VOUtil::member(object, u"profession"));
    if (has(object, u"show_progress")) vo.show_progress = flagOf(object, u"show_progress");
    if (has(object, u"feed_rewards"))
        vo.feed_rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"feed_rewards"));
    return vo;
}

}  // namespace game::vo::task
