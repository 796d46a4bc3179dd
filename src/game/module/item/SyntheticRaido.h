#pragma once
// One kind button of the synthesis tab's kind row (an ItemRadioSimpleVO): a LabelRadioCell of the
// tab's group (SyntheticTab::group) remembering its choice in SyntheticTab::selectRadio.
//
// Layout: Item.xml "syntheticTab/itemRadioList" (its texts nameText, numbText; itemStyle: the
// radio button's style).
#include "game/Forward.h"
#include "game/components/LabelRadioCell.h"

namespace game::module::item {

class SyntheticRaido : public components::LabelRadioCell {
    RT_CLASS(SyntheticRaido, components::LabelRadioCell)
public:
    SyntheticRaido();
    rt::Ref<display::GameTextField> nameText, numbText;

protected:
    rt::Ref<components::RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO&) const override;
    rt::Ref<vo::item::ItemRadioSimpleVO>* chosen() const override;
};

}  // namespace game::module::item
