#pragma once
// A profession, keyed by prof_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::task {

class TaskProfessionVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TaskProfessionVO, rt::Object)
public:
    std::uint32_t prof_id = 0;
    // The profession's title.
    rt::String title;

    rt::Value hashMapKey() const override;
    // A new TaskProfessionVO from one source row (members copied by name).
    static rt::Ref<TaskProfessionVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
