#pragma once
// One invitation reward of the assistant. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentInviteRewardSimpleVO : public rt::Object {
    RT_CLASS(AssistentInviteRewardSimpleVO, rt::Object)
public:
    // A new AssistentInviteRewardSimpleVO copied by name from one reply object.
    static rt::Ref<AssistentInviteRewardSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
