#pragma once
// The facility levels of a harbour.
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::vo::harbor {

class HarborFacilitiesVO : public game::utils::bind::Data {
    RT_CLASS(HarborFacilitiesVO, game::utils::bind::Data)
public:
    std::uint32_t terminalLevel = 0;
    std::uint32_t exchangeLevel = 0;
    std::uint32_t tavernLevel = 0;
    std::uint32_t shopLevel = 0;
    std::uint32_t shipyardLevel = 0;
    std::uint32_t squareLevel = 0;
    std::uint32_t churchLevel = 0;
    std::uint32_t palaceLevel = 0;

    // The eight levels under their own keys (0 for a missing key or a source that is no object).
    static rt::Ref<HarborFacilitiesVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::harbor
