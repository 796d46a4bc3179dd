#pragma once
// A group of ship spirit cards, keyed by its id.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::shipyard {

class SpiritGroupVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpiritGroupVO, rt::Object)
public:
    SpiritGroupVO();

    std::uint32_t id = 0;
    std::uint32_t spirit = 0;
    // SpiritCardVO in the order of the group's card list. A group read from a reply without
    // its own list shares the static group's map object.
    rt::Ref<game::utils::HashMap> cards;

    rt::Value hashMapKey() const override;
    // A new SpiritGroupVO from one source row: the static group of id gives spirit and cards;
    // a row with its own "cards" (card keys) gets a map of its own from the static cards.
    static rt::Ref<SpiritGroupVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
