#pragma once
// A commodity of the exchange, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::exchange {

class SpecialItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpecialItemVO, rt::Object)
public:
    std::uint32_t id = 0;
    // The stock and the most the market holds.
    std::uint32_t quantity = 0;
    std::uint32_t max_quantity = 0;
    // The goods' shown name and its picture's name (the static goods table's).
    rt::String title = rt::String::empty();
    rt::String name = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new SpecialItemVO from one source row (members copied by name).
    static rt::Ref<SpecialItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
