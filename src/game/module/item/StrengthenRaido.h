#pragma once
// One ship filter of the strengthen tab (an ItemRadioSimpleVO): a LabelRadioCell of the tab's
// group (StrengthenTab::group) remembering its choice in StrengthenTab::selectRadio.
//
// Layout: Item.xml "strengthen/itemRadioList" (itemStyle: the radio button's style; itemRaido
// width/height: its text size; nameText, numbText).
#include "game/Forward.h"
#include "game/components/LabelRadioCell.h"

namespace game::module::item {

class StrengthenRaido : public components::LabelRadioCell {
    RT_CLASS(StrengthenRaido, components::LabelRadioCell)
public:
    StrengthenRaido();
    rt::Ref<display::GameTextField> nameText, numbText;

protected:
    rt::Ref<components::RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO&) const override;
    rt::Ref<vo::item::ItemRadioSimpleVO>* chosen() const override;
    void dressRadio(components::RadioButton& radio) override;
};

}  // namespace game::module::item
