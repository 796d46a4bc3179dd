#pragma once
// The exchange state of the harbour the player is in: the market's goods, the fleet's cargo
// lines and the popular goods, built from any reply that holds "cargoes", "cargo_spaces" and
// "profit_multiply" (the exchange replies, the discovery's harbour list). Plain fields.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::vo::exchange {

class ExchangeInfoVO : public rt::Object {
    RT_CLASS(ExchangeInfoVO, rt::Object)
public:
    ExchangeInfoVO();

    // HotsItemVOs.
    rt::Ref<rt::Array> hots;
    // SpecialItemVOs, in reply order.
    rt::Ref<rt::Array> specialties;
    // CargolItemVOs by id, in reply order; null when the reply had no cargo list.
    rt::Ref<utils::HashMap> cargoesHashMap;
    std::uint32_t cargo_spaces = 0;
    // The profit bonus in ten-thousandths.
    std::uint32_t profit_multiply = 0;
    // The reply this state was built from.
    rt::Value jsonData = rt::null;

    // The cargo lines: the map's own array, or a new empty one when there is no map.
    rt::Ref<rt::Array> cargoes() const;
    // A new, independent state parsed again from jsonData (a deal is staged on one).
    rt::Ref<ExchangeInfoVO> clone() const;

    static rt::Ref<ExchangeInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
