#pragma once
// A ship's state after an attack: its new numbers and the states on it.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleShipStateVO : public rt::Object {
    RT_CLASS(BattleShipStateVO, rt::Object)
public:
    std::int32_t slot = 0;
    std::int32_t mp = 0;
    std::int32_t grade = 0;
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    std::uint32_t trick_attack = 0;
    std::uint32_t defence = 0;
    std::uint32_t trick_defence = 0;
    std::uint32_t attack = 0;
    // The names of the states on the ship ("FIRE", "CHAOS", ...).
    rt::Ref<rt::Array> effects;
    // The lists start empty.
    BattleShipStateVO();

    // No supply left (0 or less).
    bool isNotEnoughSupply() const { return supply <= 0; }
    // Full morale (100 or more).
    bool isMpMax() const { return mp >= 100; }

    // A new record from one decoded reply object (same-named members copied; the state names
    // into a list of the record's own).
    static rt::Ref<BattleShipStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
