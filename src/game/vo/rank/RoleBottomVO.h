#pragma once
// The lowest value that still enters each role ranking, as the server sends it with a page.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::rank {

class RoleBottomVO : public rt::Object {
    RT_CLASS(RoleBottomVO, rt::Object)
public:
    std::uint32_t reputation = 0;
    std::uint32_t level = 0;
    std::uint32_t invest = 0;
    std::uint32_t force = 0;
    // A new RoleBottomVO copied by name from the reply's "bottom" (all 0 for a missing one).
    static rt::Ref<RoleBottomVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::rank
