#pragma once
// The progress of one daily task of the assistant, keyed by task_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::assistent {

class AssistentTaskVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentTaskVO, rt::Object)
public:
    std::uint32_t task_id = 0;
    // The steps done and the steps needed.
    std::uint32_t completes = 0;
    std::uint32_t total = 0;

    rt::Value hashMapKey() const override;
    // The task's definition in the static task table; null when the table lacks it.
    rt::Ref<task::TaskBasicVO> taskBasicVO() const;
    // The list's order: completes while unfinished, -1 once finished.
    std::int32_t sort_complete() const;

    // A new AssistentTaskVO copied by name from one reply object.
    static rt::Ref<AssistentTaskVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
