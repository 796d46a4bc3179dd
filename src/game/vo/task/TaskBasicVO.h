#pragma once
// One task's description, from the static task table or a reply, keyed by task_id. The static
// table's texts win over a reply's (upDataInstanceByObject); a reply's "profession" wins over
// the static task's profession.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::task {

class TaskProfessionVO;

class TaskBasicVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TaskBasicVO, rt::Object)
public:
    TaskBasicVO();

    std::uint32_t task_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String detail = rt::String::empty();
    std::uint32_t require_min_level = 0;
    std::uint32_t require_max_level = 0;
    // One of the TASK_CATEGORY_ texts of TaskSimpleVO.
    rt::String category = rt::String::empty();
    std::uint32_t prof_id = 0;
    // An accepted task of this kind can be handed in by paying.
    bool is_require_paid = false;
    // The gold price of finishing the task at once.
    std::uint32_t price = 0;
    std::uint32_t m_id = 0;
    std::uint32_t activity = 0;
    bool show_progress = false;
    rt::Ref<TaskProfessionVO> profession;
    // The record's "effects" list unchanged; none when the record has none.
    rt::Ref<rt::Array> effects;
    // The reward for sharing the task's feed, when the record has one.
    rt::Ref<common::ResultVO> feed_rewards;

    rt::Value hashMapKey() const override;
    static rt::Ref<TaskBasicVO> getInstanceByObject(const rt::Value& object);
    // Fills vo (of any task class) from one record and returns it: the record's fields, then the
    // static task's texts and profession over them, then the record's "profession",
    // "show_progress" and "feed_rewards".
    static TaskBasicVO& upDataInstanceByObject(const rt::Value& object, TaskBasicVO& vo);
};

}  // namespace game::vo::task
