#pragma once
// One points threshold of the day's activity: the points needed, its chest (non-zero while the
// chest can still be taken, 0 once there is none to take) and the chest's tip text.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::assistent {

class AssistentRewardVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentRewardVO, rt::Object)
public:
    std::uint32_t activity = 0;
    std::uint32_t chest_id = 0;
    rt::String chest_text = rt::String::empty();

    // No key: the thresholds are kept in order.
    rt::Value hashMapKey() const override { return rt::null; }
    static rt::Ref<AssistentRewardVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
