#pragma once
// One popular goods of the moment, keyed by its commodity id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class HotsItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(HotsItemVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::uint32_t harbor_id = 0;
    rt::Value hashMapKey() const override;
    // A new HotsItemVO from a reply object (members copied by name).
    static rt::Ref<HotsItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
