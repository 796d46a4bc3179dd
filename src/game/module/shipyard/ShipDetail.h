#pragma once
// The ship detail panel. So far it records what it is asked to show (shown(): the values
// handed to show, in order; battleSides(): the formations handed to showForBattle); the panel
// itself comes with the shipyard. A view that opens it may hand it its model bindings
// (parentBindArray): setParentBind(false) stops them while the panel is open, setParentBind(true)
// starts them again and forgets them.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {
class HashMap;
}
namespace game::utils::bind {
class BindUtils;
}

namespace game::module::shipyard {

class ShipDetail : public rt::Object, public rt::Singleton<ShipDetail> {
    RT_CLASS(ShipDetail, rt::Object)
public:
    explicit ShipDetail(Token);
    ~ShipDetail() override;

    // Opens the panel for a ship (null: the battle variant follows through showForBattle).
    static void show(const rt::Value& value);
    // The panel (made on first use).
    static rt::Ref<ShipDetail> instance() { return getInstance(); }
    // Shows the ships of a battle side (a formation of ShipSimpleVO).
    void showForBattle(const rt::Ref<utils::HashMap>& value, std::int32_t formation_id = 0);

    // Every value handed to show, and every formation handed to showForBattle, since the last
    // registry reset.
    static const std::vector<rt::Value>& shown();
    const std::vector<rt::Ref<utils::HashMap>>& battleSides() const { return _battleSides; }

    // The opener's bindings, stopped while the panel is open.
    std::vector<rt::Ref<utils::bind::BindUtils>> parentBindArray;
    void setParentBind(bool value);

private:
    std::vector<rt::Ref<utils::HashMap>> _battleSides;
};

}  // namespace game::module::shipyard
