#pragma once
// A cell of the enhancement tab's option list, 240 x 30: the option's radio button (labelled by
// its title, in EnhanceTab::group) and its price in coins, gold or military with the currency's
// icon (a later non-zero currency in that order wins); a title too long for the room before the
// price's icon is cut with the text field's marker. The cell of the chosen option, or the
// first cell given data while none is chosen, selects its button and becomes the choice. A
// click anywhere selects the button and reports the cell (ITEMRENDER_SELECTED); the list's own
// selection marking shows nothing.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::enhance {

class EnhanceRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EnhanceRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    EnhanceRaido();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> coinText;
    rt::Ref<rt::Sprite> _enhanceList;
    rt::Ref<components::RadioButton> _local3;
    ui::Layout config;
    rt::Ref<rt::DisplayObject> coinImg, goldImg, militaryImg;

private:
    void onClick(rt::MouseEvent& e);
    void showCurrency(const rt::Ref<rt::DisplayObject>& shown);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::enhance
