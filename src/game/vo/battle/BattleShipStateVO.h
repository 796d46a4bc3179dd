#pragma once
// A ship's state after an attack.
#include "rt/Reflection.h"
#include <cstdint>

namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleShipStateVO : public rt::Object {
    RT_CLASS(BattleShipStateVO, rt::Object)
public:
    std::int32_t slot = 0;
    std::int32_t mp = 0;
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    std::int32_t attack = 0;
    std::int32_t trick_attack = 0;
    std::int32_t defence = 0;
    std::int32_t trick_defence = 0;
    // names of the state effects on the ship
    rt::Ref<rt::Array> effects;
    // The lists start empty.
    BattleShipStateVO();
    ~BattleShipStateVO() override;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleShipStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
