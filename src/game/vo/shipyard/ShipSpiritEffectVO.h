#pragma once
// One spirit effect of a ship, keyed by id: the attribute it raises (effect), by how much (add),
// whether it is active, its rarity (its colour) and whether it has reached its maximum.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpiritEffectVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipSpiritEffectVO, rt::Object)
public:
    rt::String id = rt::String::empty();
    rt::String effect = rt::String::empty();
    std::uint32_t add = 0;
    bool enable = false;
    std::uint32_t rare = 0;
    bool is_max = false;

    rt::Value hashMapKey() const override;
    // An effect from one reply object: the defaults for null or anything but an object;
    // otherwise every field from the key of its name (a missing text key gives null, a missing
    // number 0, a missing flag false).
    static rt::Ref<ShipSpiritEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
