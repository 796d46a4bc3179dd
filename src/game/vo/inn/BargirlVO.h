#pragma once
// The bar girl as the inn's girl replies describe her: name (also her
// portrait's), the player's favour and favour level with her, her line (HTML)
// and what it points to, the drink and gift prices, and the favour ranking
// (BargirlFavorVO keyed by rank, in reply order).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::inn {

class BargirlVO : public rt::Object {
    RT_CLASS(BargirlVO, rt::Object)
public:
    BargirlVO();

    rt::String name = rt::String::empty();
    std::uint32_t favor = 0;
    std::uint32_t favor_level = 0;
    bool is_closest = false;
    rt::String talk;
    std::uint32_t drink_coins = 0;
    std::uint32_t gift_golds = 0;
    // The reply's own target object (null without one); _targetHarbor is its
    // harbor_id.
    rt::Value target = rt::null;
    std::uint32_t _targetHarbor = 0;
    // Null for a bar girl made by the constructor alone; a reply gives a map
    // (empty without ranks).
    rt::Ref<utils::HashMap> ranks;

    // A new BargirlVO from the reply's girl object. A ranking row without a role
    // object is left out; elements that are not objects are left out.
    static rt::Ref<BargirlVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
