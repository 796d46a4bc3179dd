#pragma once
// An achievement (a task row with a subclass_id), keyed by task_id.
#include <cstdint>

#include "game/vo/task/TaskSimpleVO.h"

namespace game::vo::achievement {

class AchievementVO : public game::vo::task::TaskSimpleVO {
    RT_CLASS(AchievementVO, game::vo::task::TaskSimpleVO)
public:
    std::uint32_t subclass_id = 0;
    // The achievement's code is the task's name: its kind before the first "_" from index 3 on
    // ("QA_T1_…").
    // The kind cut from name when the achievement is announced.
    rt::String target_type = rt::String::empty();
    // The rarity grade of the achievement's title (its colour under a flag ship).
    std::uint32_t achieve_rare = 1;
    // What the achievement asks for (an item id for an item's source); its description and detail
    // ("|" separates the detail's lines) are the task's `introduction` and `detail`.
    std::uint32_t target_id = 0;
    // Achievements are keyed by task_id, not by a held task's instance id.
    rt::Value hashMapKey() const override;
    // A new AchievementVO from one source row (members copied by name).
    static rt::Ref<AchievementVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::achievement
