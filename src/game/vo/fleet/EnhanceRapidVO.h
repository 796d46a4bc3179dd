#pragma once
// The price and gain of finishing a ship's enhancement at once (a rapid enhancement).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::fleet {

class EnhanceRapidVO : public rt::Object {
    RT_CLASS(EnhanceRapidVO, rt::Object)
public:
    std::uint32_t coins = 0;
    std::uint32_t military = 0;
    std::uint32_t addition_exp = 0;
    // The rapid enhancement's time, as the server gives it.
    std::uint32_t need_time = 0;

    // The copy by name of a reply object.
    static rt::Ref<EnhanceRapidVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
