#pragma once
// One entry of the shop's shelf, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class ShopShelfItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShopShelfItemVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String resource = rt::String::empty();
    std::uint32_t child_id = 0;
    std::uint32_t capacity = 0;
    double discount = 0;
    std::uint32_t golds = 0;
    std::uint32_t coins = 0;
    bool recommend = false;
    rt::String item_categroy = rt::String::empty();
    rt::Value hashMapKey() const override;
    // A new ShopShelfItemVO from a reply object (members copied by name).
    static rt::Ref<ShopShelfItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
