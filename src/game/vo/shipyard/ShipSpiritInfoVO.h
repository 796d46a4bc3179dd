#pragma once
// The spirit state of a ship: its points and level, the next level's points, the highest level,
// the effects (ShipSpiritEffectVO keyed by id, in reply order; null when the reply has none) and
// the two prices of an effect refresh.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpiritInfoVO : public rt::Object {
    RT_CLASS(ShipSpiritInfoVO, rt::Object)
public:
    ShipSpiritInfoVO();

    std::uint32_t spirit = 0;
    std::uint32_t spirit_level = 0;
    std::uint32_t upgrade_spirit = 0;
    std::uint32_t max_spirit_level = 0;
    rt::Ref<utils::HashMap> effects;
    std::uint32_t refresh_effect_coins = 0;
    std::uint32_t refresh_effect_spirit = 0;

    // The state from one reply object: the six counters from their keys (0 where missing), and
    // effects only for a non-empty list under "effects" (an empty list, another value or no key
    // leaves it null).
    static rt::Ref<ShipSpiritInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
