/*
 * Ties a kind cell to the state SyntheticTab shares: the constructor lays the cell out from the
 * tab's own layout node, and the two overrides hand the base cell the tab's button group and its
 * chosen kind.
 */
#include "game/module/item/SyntheticRaido.h"

#include "game/common/Constants.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/module/item/SyntheticTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::module::item {

RT_DEFINE_CLASS(SyntheticRaido, "game.module.item.SyntheticRaido") {
    c.var(u"nameText", &SyntheticRaido::nameText).var(u"numbText", &SyntheticRaido::numbText).constructible();
}

SyntheticRaido::SyntheticRaido() : LabelRadioCell(0, 0, ui::Layout::of(common::Constants::UIC_ITEM(), u"syntheticTab/itemRadioList")) {
    config.build(*this, *this, {ui::Layout::Kind::Text});
}

rt::Ref<components::RadioButtonGroup> SyntheticRaido::group(const vo::item::ItemRadioSimpleVO&) const { return SyntheticTab::group(); }

// The address of the shared slot itself, so whatever is written through it is what
// SyntheticTab::selectRadio() reads next.
rt::Ref<vo::item::ItemRadioSimpleVO>* SyntheticRaido::chosen() const { return &SyntheticTab::selectRadio(); }

}  // namespace game::module::item
