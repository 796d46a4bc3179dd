#pragma once
// The automatic-trade model, one for the run (AutoTradeModelLocator::autoTrade): the numbers of
// the last preview or of the selected route (profit, runtime, gold_profit, discount), the route
// chosen in the route window's selector, the player's routes keyed by id (null until the first
// reply with routes, then replaced whole by every such reply), the cargo figures of the last
// full reply, and the harbour-pick state the route map and the route window share
// (browswState: 0 none, 1 the start harbour, 2 the target harbour). Every property notifies
// under its own name; storing the cargo figures notifies "updataAutoTradeCargo" (a change
// stamp, so that every store notifies).
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::autotrade {

class RouteVO;

class AutoTradeVO : public utils::bind::Data {
    RT_CLASS(AutoTradeVO, utils::bind::Data)
public:
    // Also its signal "updataAutoTradeCargo".
    bool announces(const rt::String& name) const override;
    AutoTradeVO();

    GAME_BINDABLE(std::uint32_t, profit);
    GAME_BINDABLE(std::uint32_t, runtime);
    // Written only by the preview reply.
    GAME_BINDABLE(std::uint32_t, gold_profit);
    GAME_BINDABLE(std::int32_t, discount);
    GAME_BINDABLE(rt::Ref<RouteVO>, selectRoute);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, routes);
    std::uint32_t cargo_spaces = 0;
    std::uint32_t cargo_total = 0;
    // The change stamp of the cargo pair (never stored or sent).
    double _updataAutoTradeCargo = std::numeric_limits<double>::quiet_NaN();
    GAME_BINDABLE(std::uint32_t, browswState);

    // Stores both figures, then notifies "updataAutoTradeCargo".
    void updataAutoTradeCargo(std::uint32_t cargoSpaces, std::uint32_t cargoTotal);

    // A new map of one RouteVO per element of the list as a server writes it
    // (VOUtil::listAsWritten), in order (an empty map for a value that is no list); the model is
    // not touched.
    rt::Ref<utils::HashMap> getRoutesHashMap(const rt::Value& value) const;
};

}  // namespace game::vo::autotrade
