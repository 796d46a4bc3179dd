#pragma once
// The trade information of every harbour the player knows: ExchangeInformationSimpleVOs by
// harbour id, in reply order.
#include <cstdint>

#include "game/utils/HashMap.h"

namespace game::vo::exchange {

class ExchangeInformationVO : public utils::HashMap {
    RT_CLASS(ExchangeInformationVO, utils::HashMap)
public:
    // From a reply with "harbors"; a missing list gives an empty map.
    static rt::Ref<ExchangeInformationVO> getInstanceByObject(const rt::Value& object, std::uint32_t profit_multiply = 0);
};

}  // namespace game::vo::exchange
