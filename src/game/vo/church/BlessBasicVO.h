#pragma once
// A blessing item of the static tables, keyed by item_id: its kind (type), the experience it
// gives, its highest level and its effects (BlessEffectVO).
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace rt {
class Array;
}

namespace game::vo::church {

class BlessBasicVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(BlessBasicVO, game::vo::item::ItemBasicVO)
public:
    std::uint32_t type = 0;
    std::uint32_t base_experience = 0;
    std::uint32_t max_level = 0;
    rt::Ref<rt::Array> effects;

    // A new BlessBasicVO from one source row (members copied by name, the effects as BlessEffectVO).
    static rt::Ref<BlessBasicVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
