#pragma once
// One round of a one-key donation series, keyed by its number: the sold-out state after it,
// the priests after it (always a map) and the blessing it drew (reply key "blessing"; null
// when the round drew none).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::church {

class BlessItemVO;

class RoundBlessVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RoundBlessVO, rt::Object)
public:
    RoundBlessVO();

    std::uint32_t round = 0;
    bool is_sellout = false;
    rt::Ref<utils::HashMap> priests;
    rt::Ref<BlessItemVO> blessings;

    rt::Value hashMapKey() const override;
    // "priests" that is no list gives an empty map; an element that is no object is left out.
    static rt::Ref<RoundBlessVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
