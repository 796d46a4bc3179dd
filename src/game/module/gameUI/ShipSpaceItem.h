#pragma once
// A cell of the ship tip's cabin grid: the icon of its cabin's category (the view of the
// element "shipBuilding" of the shipyard layout: "shuishoucang" sailor, "huocang" cargo,
// "wucang" supply, "paocang" artillery, "salecang" sale), 25 x 25; another category shows no
// icon. The selection is ignored.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::gameUI {

class ShipSpaceItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipSpaceItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    // The icon's side.
    static constexpr double kIconSize = 25;

    ShipSpaceItem() = default;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}
};

}  // namespace game::module::gameUI
