#pragma once
// One queue of a cool-down kind that runs several timers side by side.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::main {

class CoolDownQueuesVO : public rt::Object {
    RT_CLASS(CoolDownQueuesVO, rt::Object)
public:
    std::uint32_t ordinal = 0;
    std::uint32_t left_time = 0;
    std::uint32_t bound_time = 0;

    // object itself when it already is a CoolDownQueuesVO, otherwise a new one copied by name.
    static rt::Ref<CoolDownQueuesVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
