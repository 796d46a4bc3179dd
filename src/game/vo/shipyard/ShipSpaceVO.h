#pragma once
// One cabin of a ship, keyed by space_id. category is one of the constants, or the key of an
// empty cabin (the language text of "380217"); coins is the price of changing a fitted cabin,
// golds that of fitting an empty one, vip the VIP level either needs.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpaceVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipSpaceVO, rt::Object)
public:
    static constexpr const char16_t* SAILOR = u"SAILOR";
    static constexpr const char16_t* CARGO = u"CARGO";
    static constexpr const char16_t* SUPPLY = u"SUPPLY";
    static constexpr const char16_t* ARTILLERY = u"ARTILLERY";
    static constexpr const char16_t* SALE = u"SALE";

    std::uint32_t space_id = 0;
    rt::String category = rt::String::empty();
    std::uint32_t coins = 0;
    std::uint32_t golds = 0;
    std::uint32_t vip = 0;

    // The category's sorting rank by the language keys: gun deck ("380215") 1, supply store
    // ("380213") 2, cargo hold ("380214") 3, empty cabin ("380217") 4; a sailor cabin
    // ("380212") and any other category 0.
    std::int32_t sort_category_id() const;

    rt::Value hashMapKey() const override;
    // A new cabin from one raw cabin object (members copied by name).
    static rt::Ref<ShipSpaceVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
