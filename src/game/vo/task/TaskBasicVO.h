#pragma once
// A task, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::task {

class TaskBasicVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TaskBasicVO, rt::Object)
public:
    std::uint32_t task_id = 0;
    // One of the TASK_CATEGORY_ texts of TaskSimpleVO.
    rt::String category;
    rt::String title = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new TaskBasicVO from one source row (members copied by name).
    static rt::Ref<TaskBasicVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
