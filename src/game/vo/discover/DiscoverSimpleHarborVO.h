#pragma once
// A harbour with the player's discovery data: the supplies needed and carried, and its cooldown.
// (the harbour fields filled as every harbour's, then its own by name).
#include "game/vo/harbor/HarborSimpleVO.h"

namespace game::vo::discover {

class DiscoverSimpleHarborVO : public harbor::HarborSimpleVO {
    RT_CLASS(DiscoverSimpleHarborVO, harbor::HarborSimpleVO)
public:
    std::uint32_t need_supplies = 0;
    std::uint32_t carry_supplies = 0;
    rt::String cooldown = rt::String::empty();
    // How the sailing choice was made ("1" a marker on the small map, "2" on the big map, "3" the
    // boss harbour's automatic choice).
    rt::String type = rt::String::empty();

    // A new DiscoverSimpleHarborVO copied by name from one reply object.
    static rt::Ref<DiscoverSimpleHarborVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
