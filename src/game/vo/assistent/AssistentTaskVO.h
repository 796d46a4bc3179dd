#pragma once
// The progress of one daily task of the assistant. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentTaskVO : public rt::Object {
    RT_CLASS(AssistentTaskVO, rt::Object)
public:
    // A new AssistentTaskVO copied by name from one reply object.
    static rt::Ref<AssistentTaskVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
