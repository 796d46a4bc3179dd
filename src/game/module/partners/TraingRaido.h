#pragma once
// One training option of the training tab (a CultivateSimpleVO): a radio button of the tab's
// group labelled with the option's title, and the option's price with its currency icon (coins
// when the option costs no gold, else gold). The list's first entry is an empty placeholder:
// its cell stays hidden. The option whose name is the tab's chosen one (or the first, while none
// is chosen) is turned on and becomes the chosen one; a click turns it on and selects the row.
//
// Layout: Partners.xml "trainingRaido" (numbText, coinImg, goldImg, militaryImg; itemStyle:
// the radio button's style).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class TraingRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TraingRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    TraingRaido();

    void setData(const rt::Value& value) override;
    // An option shows its state through its radio button only.
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> numbText;
    rt::Ref<rt::DisplayObject> coinImg, goldImg, militaryImg;
    const rt::Ref<components::RadioButton>& radio() const { return _radio; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _radio;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::partners
