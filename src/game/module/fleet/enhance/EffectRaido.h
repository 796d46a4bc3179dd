#pragma once
// A cell of the effects window's list, 200 x 30: one advanced effect's radio button (labelled
// by its efficiency in per cent, in EffectsWindow::group) and its price in coins or gold (gold
// wins when both are set; a military price is not shown). The cell never selects itself; a
// click anywhere selects its button and reports the cell (ITEMRENDER_SELECTED); the list's own
// selection marking shows nothing.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::enhance {

class EffectRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EffectRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    EffectRaido();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> coinText;
    rt::Ref<components::RadioButton> _local3;
    ui::Layout config;
    rt::Ref<rt::DisplayObject> coinImg, goldImg, militaryImg;

private:
    void onClick(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::enhance
