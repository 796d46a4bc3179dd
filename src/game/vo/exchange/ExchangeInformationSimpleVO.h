#pragma once
// The trade information of one harbour: the fleet's cargo valued there, keyed by harbour id.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::exchange {

class ExchangeInformationSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ExchangeInformationSimpleVO, rt::Object)
public:
    std::uint32_t harbor_id = 0;
    // CargolItemVOs by id, each carrying the player's profit bonus; null until built.
    rt::Ref<utils::HashMap> cargolItemHashMap;

    rt::Value hashMapKey() const override;
    // From an element of the reply's "harbors"; every cargo line gets profit_multiply.
    static rt::Ref<ExchangeInformationSimpleVO> getInstanceByObject(const rt::Value& object, std::uint32_t profit_multiply);
};

}  // namespace game::vo::exchange
