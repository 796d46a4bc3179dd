#pragma once
// A partner's potential step: the current step, how much the next one raises the training cap
// (max_attributes_add) and how many potential items it consumes.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerPotentialInfoVO : public rt::Object {
    RT_CLASS(PartnerPotentialInfoVO, rt::Object)
public:
    std::uint32_t current = 0;
    std::uint32_t next_add = 0;
    std::uint32_t require = 0;

    // Copied by name; null for a source that is not an object.
    static rt::Ref<PartnerPotentialInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
