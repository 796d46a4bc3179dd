#pragma once
// One inheritance option of the inheritance tab (an EnhanceSimpleVO of the preview): a radio
// button of the tab's group labelled "380048" for the coin option (enhance_id 1) or "380049" for
// the gold option (2), the currency text "380056" / "380057", and the price as the cell's tip
// ("380084" / "380085" with the coins or the gold). The option that is the tab's chosen one (or
// the first, while none is chosen) is turned on and becomes the chosen one; a click turns it on
// and selects the cell in its list.
//
// Layout: Shipyard.xml "shipInheritTab/radioItem" (coinTxet; itemStyle: the radio button's style).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::inherit {

class ShipInheritRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipInheritRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    ShipInheritRaido();

    void setData(const rt::Value& value) override;
    // An option shows its state through its radio button only.
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> coinTxet;
    const rt::Ref<components::RadioButton>& radio() const { return _radio; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _radio;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::shipyard::inherit
