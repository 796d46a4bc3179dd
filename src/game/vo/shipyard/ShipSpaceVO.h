#pragma once
// A cargo or cabin space of a ship.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpaceVO : public rt::Object {
    RT_CLASS(ShipSpaceVO, rt::Object)
public:
    static constexpr const char16_t* SAILOR = u"SAILOR";
    static constexpr const char16_t* CARGO = u"CARGO";
    static constexpr const char16_t* SUPPLY = u"SUPPLY";
    static constexpr const char16_t* ARTILLERY = u"ARTILLERY";
    static constexpr const char16_t* SALE = u"SALE";

    rt::String category = rt::String::empty();

    // A new cabin from one raw cabin object (members copied by name).
    static rt::Ref<ShipSpaceVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
