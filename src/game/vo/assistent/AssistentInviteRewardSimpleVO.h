#pragma once
// One invitation reward of the assistant. Kept in list order; it has no key.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentInviteRewardSimpleVO : public rt::Object {
    RT_CLASS(AssistentInviteRewardSimpleVO, rt::Object)
public:
    // The most invitations rewarded in one day.
    static constexpr std::uint32_t DAY_LIMIT = 5;

    std::uint32_t level = 0, amount = 0, current = 0, limit = 0;

    // A new AssistentInviteRewardSimpleVO copied by name from one reply object.
    static rt::Ref<AssistentInviteRewardSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
