#pragma once
// The coin purchase state of the role's coin and token replies: the purchase steps, the
// purchases left and in total, and the star bonus (null when the reply has none).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::main {

class StarinfoSimpleVO;

class CartsVO : public rt::Object {
    RT_CLASS(CartsVO, rt::Object)
public:
    CartsVO();

    rt::Ref<utils::HashMap> cartsHashMap;
    std::uint32_t left = 0;
    std::uint32_t total = 0;
    rt::Ref<StarinfoSimpleVO> starinfo;

    // From the whole reply: left and total (0 when missing), one CartsSimpleVO per entry of
    // "carts" in order (an empty map without a list), and starinfo when the reply has one.
    static rt::Ref<CartsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
