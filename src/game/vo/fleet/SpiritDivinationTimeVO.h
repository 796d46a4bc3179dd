#pragma once
// The count the server gives for one cell of the divination board, keyed by the cell.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::fleet {

class SpiritDivinationTimeVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpiritDivinationTimeVO, rt::Object)
public:
    std::uint32_t lattice = 0;
    std::uint32_t times = 0;

    rt::Value hashMapKey() const override;
    static rt::Ref<SpiritDivinationTimeVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
