#pragma once
// The current harbour's economy (reply key "harbor_economy"): its scale, its prosperity and the
// prosperity at which the next scale is reached.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::governor {

class HarborEconomyVO : public rt::Object {
    RT_CLASS(HarborEconomyVO, rt::Object)
public:
    HarborEconomyVO();

    std::uint32_t scale = 0;
    std::uint32_t prosperity = 0;
    std::uint32_t next_scale_prosperity = 0;

    static rt::Ref<HarborEconomyVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::governor
