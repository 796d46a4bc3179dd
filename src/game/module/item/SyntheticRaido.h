#pragma once
// One kind button of the synthesis tab's kind row (an ItemRadioSimpleVO): a radio button of the
// tab's group labelled with the kind's text. The kind whose label is the tab's chosen one (or the
// first, while none is chosen) is turned on and becomes the chosen one; a click turns it on and
// selects the cell in its list. The list's selection glow never shows on a kind button.
//
// Layout: Item.xml "syntheticTab/itemRadioList" (its texts nameText, numbText; itemStyle: the
// radio button's style).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class RadioButton;
}
namespace game::display {
class GameTextField;
}

namespace game::module::item {

class SyntheticRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SyntheticRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    SyntheticRaido();
    ~SyntheticRaido() override;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> nameText, numbText;
    // The radio button (null before data).
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
