#pragma once
// The route window's tab, as far as the route map and the route requests reach it: the ship and
// the captain remembered for a half-built new route (kept while the window is closed, forgotten
// by clearTempData after a successful set, auto-set or cancel), the start and target harbours
// being set up and the harbour the window was opened for. The tab itself comes with the route
// window; until that makes one, instance() is null.
#include <cstdint>

#include "game/display/GameSprite.h"

namespace game::vo::harbor {
class HarborSimpleVO;
}
namespace game::vo::partners {
class PartnerSimpleVO;
}
namespace game::vo::shipyard {
class ShipSimpleVO;
}

namespace game::module::autotrade {

class AutoTradeTab : public display::GameSprite {
    RT_CLASS(AutoTradeTab, display::GameSprite)
public:
    AutoTradeTab();
    ~AutoTradeTab() override;

    // The tab the route window made; null before.
    static rt::Ref<AutoTradeTab> instance();
    // The remembered ship and captain of a new route (null when none).
    static rt::Ref<vo::shipyard::ShipSimpleVO>& tempShipSimpleVO();
    static rt::Ref<vo::partners::PartnerSimpleVO>& tempPartnerSimpleVO();
    // Forgets both.
    static void clearTempData();

    rt::Ref<vo::harbor::HarborSimpleVO> currentStartHarbor;
    rt::Ref<vo::harbor::HarborSimpleVO> currentTargetHarbor;
    std::uint32_t harbor_id = 0;
};

}  // namespace game::module::autotrade
