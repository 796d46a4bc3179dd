#pragma once
// One online-time chest of the assistant. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentOnlineRewardSimpleVO : public rt::Object {
    RT_CLASS(AssistentOnlineRewardSimpleVO, rt::Object)
public:
    // A new AssistentOnlineRewardSimpleVO copied by name from one reply object.
    static rt::Ref<AssistentOnlineRewardSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
