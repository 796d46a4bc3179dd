#pragma once
// The captain skill used with an attack.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleCaptainVO : public rt::Object {
    RT_CLASS(BattleCaptainVO, rt::Object)
public:
    rt::String magic = u"";
    // the captain skill's name, such as "C_020"
    rt::String magic_name = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleCaptainVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
