#pragma once
// One entry of the items tab's category filter (an ItemRadioSimpleVO): a LabelRadioCell of the
// tab's group (ItemsTab::group) remembering its choice in ItemsTab::selectRadio.
//
// Layout: Item.xml "depot/itemRadioList" (itemStyle: the radio button's style; nameText,
// numbText).
#include "game/Forward.h"
#include "game/components/LabelRadioCell.h"

namespace game::module::item {

class ItemRaido : public components::LabelRadioCell {
    RT_CLASS(ItemRaido, components::LabelRadioCell)
public:
    ItemRaido();
    rt::Ref<display::GameTextField> nameText, numbText;

protected:
    rt::Ref<components::RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO&) const override;
    rt::Ref<vo::item::ItemRadioSimpleVO>* chosen() const override;
};

}  // namespace game::module::item
