#pragma once
// One ship placed in one slot, as "fleet/set_formation" sends it ({slot, role_ship_id}).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::fleet {

class SlotSetVO : public rt::Object {
    RT_CLASS(SlotSetVO, rt::Object)
public:
    SlotSetVO() = default;
    SlotSetVO(std::uint32_t slot, const rt::String& role_ship_id) : slot(slot), role_ship_id(role_ship_id) {}

    std::uint32_t slot = 0;
    rt::String role_ship_id = rt::String::empty();
};

}  // namespace game::vo::fleet
