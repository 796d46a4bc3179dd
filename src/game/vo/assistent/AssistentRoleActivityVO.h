#pragma once
// The day's activity points and the chest thresholds (AssistentRewardVO in reply order, the
// thresholds ascending: the last is the top). Each derived getter gives 0 (false) without
// thresholds; "the open chest" is the first threshold whose chest_id is not 0.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentRewardVO;

class AssistentRoleActivityVO : public rt::Object {
    RT_CLASS(AssistentRoleActivityVO, rt::Object)
public:
    AssistentRoleActivityVO();

    std::uint32_t today_activity = 0;
    rt::Ref<utils::HashMap> rewards;

    rt::Value hashMapKey() const { return rt::null; }
    // The activity of the last threshold.
    std::uint32_t max_activity() const;
    // Some threshold still has a chest.
    bool canTakeGift() const;
    // The index of the open chest's threshold (0 without one).
    std::uint32_t current_index() const;
    // The activity of the open chest's threshold (0 without one).
    std::uint32_t max_today_activity() const;
    // The activity of the threshold before the open chest's (0 when that is the first or none).
    std::uint32_t min_today_activity() const;

    // today_activity by name; "rewards" (when the object has it) a new map of its thresholds.
    static rt::Ref<AssistentRoleActivityVO> getInstanceByObject(const rt::Value& object);

private:
    // The index of the first threshold with a chest; -1 for none.
    std::int32_t openIndex() const;
    rt::Ref<AssistentRewardVO> at(std::int32_t index) const;
};

}  // namespace game::vo::assistent
