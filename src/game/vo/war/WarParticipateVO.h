#pragma once
// A guild's participation data of a harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarParticipateVO : public rt::Object {
    RT_CLASS(WarParticipateVO, rt::Object)
public:
    std::int32_t war_id = 0;
    std::uint32_t harbor_id = 0;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarParticipateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
