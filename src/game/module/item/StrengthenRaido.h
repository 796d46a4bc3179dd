#pragma once
// One ship filter of the strengthen tab (an ItemRadioSimpleVO): a radio button of the tab's group
// (StrengthenTab::group) labelled with the entry's label, its value the entry. The entry whose
// label matches the chosen one (or the first, while none is chosen) is turned on and becomes
// StrengthenTab::selectRadio, so a rebuilt row keeps the choice by its label. A click turns the button on and reports ITEMRENDER_SELECTED with the cell; the
// list's own selection shows nothing. A gone or refilled cell's button leaves the group.
//
// Layout: Item.xml "strengthen/itemRadioList" (itemStyle: the radio button's style; itemRaido
// width/height: its text size; nameText, numbText).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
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

class StrengthenRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(StrengthenRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    StrengthenRaido();
    ~StrengthenRaido() override;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    ui::Layout config;
    rt::Ref<display::GameTextField> nameText, numbText;
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

protected:
    virtual void clickHandler(rt::MouseEvent& e);

private:
    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
