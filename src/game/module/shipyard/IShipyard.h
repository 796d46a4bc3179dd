#pragma once
// The shipyard window as the UI manager, the commands and the new-player guide reach it: each
// operation forwards to the tab that owns the thing asked for. The UI manager's iShipYard is null
// until the window's first opening; callers skip the call then.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::shipyard {

namespace inherit {
class ShipInheritItem;
}

class IShipyard {
    RT_INTERFACE(IShipyard)
public:
    virtual ~IShipyard() = default;
    // The stage points the guide shows: the market's buy button, the refit tab's first cabin and
    // the construction tab's next stuff (null while the tab shows none).
    virtual rt::Ref<rt::Point> getBuyBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getFirstSpacePoint() = 0;
    virtual rt::Ref<rt::Point> getStuffPoint() = 0;
    // Hands a purchase or construction result to the construction tab: 2 empties its list of
    // held stuffs after a construction, 1 after a stuff or weight purchase.
    virtual void dealWithTempStuffArray(std::int32_t type) = 0;
    // The inheritance tab's: the options of an inheritance preview, the ship in the parent slot
    // (null while the slot is empty) and that slot's info panel.
    virtual void setRadioList(const rt::Ref<game::utils::HashMap>& value) = 0;
    virtual rt::Ref<game::vo::shipyard::ShipSimpleVO> parentShip() = 0;
    virtual rt::Ref<inherit::ShipInheritItem> parentInheritItem() = 0;
};

}  // namespace game::module::shipyard
