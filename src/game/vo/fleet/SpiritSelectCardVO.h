#pragma once
// The card the player has selected on the divination board.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::fleet {

class SpiritSelectCardVO : public rt::Object {
    RT_CLASS(SpiritSelectCardVO, rt::Object)
public:
    std::uint32_t card_id = 0;
    std::uint32_t lattice = 0;
    std::uint32_t card_reputation = 0;
    std::uint32_t change_card_gold = 0;

    // The static card of card_id, looked up on every read; null for an unknown id.
    rt::Ref<shipyard::SpiritCardVO> current_card() const;

    static rt::Ref<SpiritSelectCardVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
