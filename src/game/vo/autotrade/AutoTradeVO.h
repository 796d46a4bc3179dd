#pragma once
// The automatic-trade state: the trade routes (bindable), the cargo figures, and the view the
// automatic-trade window shows (browswState, bindable; 0 = its first view). Storing the cargo
// figures pulses "updataAutoTradeCargo" (a counter, so that every update notifies).
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::autotrade {

class AutoTradeVO : public utils::bind::Data {
    RT_CLASS(AutoTradeVO, utils::bind::Data)
public:
    AutoTradeVO();
    ~AutoTradeVO() override;

    GAME_BINDABLE(rt::Ref<utils::HashMap>, routes);
    GAME_BINDABLE(std::uint32_t, browswState);

    std::uint32_t cargo_spaces = 0;
    std::uint32_t cargo_total = 0;
    // Stores both figures, then notifies "updataAutoTradeCargo".
    void updataAutoTradeCargo(std::uint32_t cargoSpaces, std::uint32_t cargoTotal);

    // One RouteVO per element of the list, in order (an empty map for no list).
    rt::Ref<utils::HashMap> getRoutesHashMap(const rt::Value& value) const;

    double _updataAutoTradeCargo = 0;
};

}  // namespace game::vo::autotrade
