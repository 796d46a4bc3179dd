#pragma once
// A blessing kind of the static item tables, keyed by item_id: its type (1 for the fragments
// entry of the warehouse), its sale price in coins, its highest level, the experience it gives,
// the number of fragments that make it (0: not made from fragments) and its effects
// (BlessEffectVO; null when the row has no "effects", empty when that is no list).
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"
#include "rt/Forward.h"

namespace game::vo::church {

class BlessBasicVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(BlessBasicVO, game::vo::item::ItemBasicVO)
public:
    std::uint32_t type = 0;
    std::uint32_t sell_price = 0;
    std::uint32_t max_level = 0;
    std::uint32_t base_experience = 0;
    std::uint32_t fragments = 0;
    rt::Ref<rt::Array> effects;

    // A new BlessBasicVO from one source row (members copied by name, the effects as BlessEffectVO).
    static rt::Ref<BlessBasicVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
