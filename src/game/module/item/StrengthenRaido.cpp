/*
 * Supplies what the base LabelRadioCell needs for a ship filter cell: a layout whose text parts
 * are built into it, and a radio group and a remembered choice that StrengthenTab holds rather
 * than the cell.
 */
#include "game/module/item/StrengthenRaido.h"

#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/module/item/StrengthenTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::module::item {

RT_DEFINE_CLASS(StrengthenRaido, "game.module.item.StrengthenRaido") {
    c.var(u"nameText", &StrengthenRaido::nameText).var(u"numbText", &StrengthenRaido::numbText).constructible();
}

StrengthenRaido::StrengthenRaido() : LabelRadioCell(70, 30, ui::Layout::of(common::Constants::UIC_ITEM(), u"strengthen/itemRadioList")) {
    config.build(*this, *this, {ui::Layout::Kind::Text});
}

rt::Ref<components::RadioButtonGroup> StrengthenRaido::group(const vo::item::ItemRadioSimpleVO&) const { return StrengthenTab::group(); }

// Returns the address of the tab's own reference, not a copy, so a write through it changes what
// the tab filters by.
rt::Ref<vo::item::ItemRadioSimpleVO>* StrengthenRaido::chosen() const { return &StrengthenTab::selectRadio(); }

void StrengthenRaido::dressRadio(components::RadioButton& radio) {
    const auto size = config.entry(u"itemRaido");
    // With a width but a height of 0 the text size stays untouched.
    if (size.integer(u"width") > 0 && size.integer(u"height") > 0)
        radio.setTextSize(size.integer(u"width"), size.integer(u"height"));
}

}  // namespace game::module::item
