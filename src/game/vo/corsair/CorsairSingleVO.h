#pragma once
// One notoriety rank of the corsairs, keyed by rank.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corsair {

class CorsairSingleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorsairSingleVO, rt::Object)
public:
    std::uint32_t rank = 0;

    rt::Value hashMapKey() const override;
    // A new CorsairSingleVO from one source row (members copied by name).
    static rt::Ref<CorsairSingleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corsair
