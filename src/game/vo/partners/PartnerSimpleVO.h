#pragma once
// A partner of the role (an officer), keyed by role_partner_id.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSimpleVO : public rt::Object {
    RT_CLASS(PartnerSimpleVO, rt::Object)
public:
    rt::String role_partner_id;
    // The ship it captains; "0" when none.
    rt::String role_ship_id;
    // The portrait key, the shown name and the captain skill.
    rt::String header;
    rt::String title;
    rt::String magic;
    bool is_superman = false;
    std::uint32_t rare = 0;

    // A new PartnerSimpleVO copied by name from one reply object.
    static rt::Ref<PartnerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
