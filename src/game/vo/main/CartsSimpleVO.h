#pragma once
// One coin purchase step, keyed by its number n.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class CartsSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CartsSimpleVO, rt::Object)
public:
    std::uint32_t n = 0;
    std::uint32_t golds = 0;
    std::uint32_t coins = 0;

    rt::Value hashMapKey() const override { return rt::Value(n); }
    // A new CartsSimpleVO copied by name from one reply object.
    static rt::Ref<CartsSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
