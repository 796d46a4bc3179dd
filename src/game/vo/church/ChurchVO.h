#pragma once
// The relief state of the church (the whole reply of "church/getreliefs"): the coins given, the
// coins below which relief is offered, and whether it is offered now. Plain fields.
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::vo::church {

class ChurchVO : public utils::bind::Data {
    RT_CLASS(ChurchVO, utils::bind::Data)
public:
    ChurchVO();

    std::uint32_t coins = 0;
    bool is_allow_relief = false;
    std::uint32_t condition_coins = 0;

    static rt::Ref<ChurchVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
