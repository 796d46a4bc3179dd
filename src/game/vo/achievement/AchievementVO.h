#pragma once
// An achievement: a task with a target (an equipment piece, a ship, a material, a blessing, a
// partner or a title condition) and a progress count, keyed by its task_id (the static
// achievement id), not by the held task's role_task_id. Built from a row of the static task
// table (fromStaticRow: the row's own keys) or from an entry of the "achieves" reply
// (getInstanceByObject: the static definition of its task_id with the reply's task state over it).
#include <cstdint>

#include "game/vo/task/TaskSimpleVO.h"

namespace game::vo::achievement {

class AchievementVO : public game::vo::task::TaskSimpleVO {
    RT_CLASS(AchievementVO, game::vo::task::TaskSimpleVO)
public:
    std::uint32_t subclass_id = 0;
    // The static id of the target (equipment, ship, material, blessing or partner).
    std::uint32_t target_id = 0;
    bool is_rank_by_first = false;
    bool is_rank_by_fast = false;
    // The sub-class code (AchievementManageVO's WEAPON … PARTNER): a static row's "target_type",
    // for an achievement of a reply the part of its static name before the first "_" at index 3
    // or later ("QA_WC_7" gives "QA_WC", a name without such a "_" the empty text).
    rt::String target_type = rt::String::empty();
    // The achievement's own rarity (its stars).
    std::uint32_t achieve_rare = 1;
    // The progress reached and needed.
    std::uint32_t current = 0;
    std::uint32_t amount = 0;

    rt::Value hashMapKey() const override;
    // The target's rarity, the sort key of the achievement tabs: a partner's, a blessing's or a
    // ship's rare, an equipment piece's require_ship_level; 0 for any other code or a target
    // missing from its table.
    std::uint32_t targetRare() const;

    // The row of id in the static table (keyed by the number or, as the partners are, by its
    // text), or null.
    static rt::Value staticRow(const rt::String& table, std::uint32_t id);
    // The code of a static name: its part before the first "_" at index 3 or later.
    static rt::String codeOf(const rt::String& name);
    // An achievement of the "achieves" reply (see the class comment).
    static rt::Ref<AchievementVO> getInstanceByObject(const rt::Value& object);
    // A static achievement from one row of the task table (members copied by name).
    static rt::Ref<AchievementVO> fromStaticRow(const rt::Value& object);
};

}  // namespace game::vo::achievement
