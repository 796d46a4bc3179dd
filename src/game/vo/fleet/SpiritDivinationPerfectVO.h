#pragma once
// The divination board's target: a card group, a card and one counter per board cell.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::fleet {

class SpiritDivinationPerfectVO : public rt::Object {
    RT_CLASS(SpiritDivinationPerfectVO, rt::Object)
public:
    SpiritDivinationPerfectVO();

    std::uint32_t group_id = 0;
    std::uint32_t card_id = 0;
    // SpiritDivinationTimeVO by cell, ascending; null when the reply had no lattice_info.
    rt::Ref<game::utils::HashMap> lattice_info;

    // Looked up in the static spirit tables on every read; null for an unknown id.
    rt::Ref<shipyard::SpiritGroupVO> group() const;
    rt::Ref<shipyard::SpiritCardVO> card() const;

    // Sorts object.lattice_info in place on "lattice" (numerically) before reading it.
    static rt::Ref<SpiritDivinationPerfectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
