#pragma once
// An offer to finish one daily task at once for gold. Kept in list order; it has no key.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentRedeemVO : public rt::Object {
    RT_CLASS(AssistentRedeemVO, rt::Object)
public:
    // A new AssistentRedeemVO copied by name from one reply object.
    static rt::Ref<AssistentRedeemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
