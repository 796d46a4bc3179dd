#pragma once
// A profession, from the static profession table or a reply, keyed by prof_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::task {

class TaskProfessionVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TaskProfessionVO, rt::Object)
public:
    TaskProfessionVO();

    std::uint32_t prof_id = 0;
    rt::String name = rt::String::empty();
    // The profession's title.
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    bool is_allow_became = false;
    std::uint32_t require_level = 0;
    std::uint32_t require_golds = 0;
    std::uint32_t prof_level = 0;
    // SkillVO each.
    rt::Ref<rt::Array> skills;

    rt::Value hashMapKey() const override;
    // The record's members by name; "skills" as SkillVO each.
    static rt::Ref<TaskProfessionVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
