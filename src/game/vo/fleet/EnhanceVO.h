#pragma once
// The enhancement state of a ship.
#include "rt/Reflection.h"

namespace game::vo::fleet {

class EnhanceVO : public rt::Object {
    RT_CLASS(EnhanceVO, rt::Object)
public:
    // A new enhancement state from one reply object.
    static rt::Ref<EnhanceVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
