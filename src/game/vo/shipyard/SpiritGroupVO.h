#pragma once
// A group of ship spirit cards, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::shipyard {

class SpiritGroupVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpiritGroupVO, rt::Object)
public:
    std::uint32_t id = 0;

    rt::Value hashMapKey() const override;
    // A new SpiritGroupVO from one source row (members copied by name).
    static rt::Ref<SpiritGroupVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
