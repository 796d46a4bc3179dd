/*
 * Builds professions from table or reply rows. Plain members are copied by name, while the skills
 * list is converted entry by entry into SkillVO objects. A profession built here has a skills
 * array even when the row has none, because the constructor supplies an empty one.
 */
#include "game/vo/task/TaskProfessionVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/task/TaskFields.h"
#include "rt/Array.h"

namespace game::vo::task {

RT_DEFINE_CLASS(TaskProfessionVO, "game.vo.task.TaskProfessionVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"prof_id", &TaskProfessionVO::prof_id)
        .var(u"name", &TaskProfessionVO::name)
        .var(u"title", &TaskProfessionVO::title)
        .var(u"introduction", &TaskProfessionVO::introduction)
        .var(u"is_allow_became", &TaskProfessionVO::is_allow_became)
        .var(u"require_level", &TaskProfessionVO::require_level)
        .var(u"require_golds", &TaskProfessionVO::require_golds)
        .var(u"prof_level", &TaskProfessionVO::prof_level)
        .var(u"skills", &TaskProfessionVO::skills)
        .getter(u"hashMapKey", &TaskProfessionVO::hashMapKey)
        .constructible();
}

TaskProfessionVO::TaskProfessionVO() : skills(rt::make<rt::Array>()) {}

rt::Value TaskProfessionVO::hashMapKey() const {
    return rt::Value(prof_id);
}

rt::Ref<TaskProfessionVO> TaskProfessionVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TaskProfessionVO>();
    // Skills are left out of the copy because the row holds raw records, where readers of this
    // class expect SkillVO objects.
    VOUtil::copyRow(*vo, object, {u"skills"});
    if (fields::has(object, u"skills")) {
        vo->skills = rt::make<rt::Array>();
        // If "skills" is present but not a list, the new empty array stays. Otherwise it gets one
        // SkillVO per entry, in the list's order.
        if (auto list = VOUtil::member(object, u"skills").as<rt::Array>())
            for (const rt::Value& row : list->items())
                vo->skills->push(rt::Value(skills::SkillVO::getInstanceByObject(row)));
    }
    return vo;
}

}  // namespace game::vo::task
