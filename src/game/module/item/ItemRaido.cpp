/*
 * Ties each kind cell of the items tab to state held by ItemsTab: the cells share its radio group
 * and its chosen kind, so the tab and its cells read the same choice.
 */
#include "game/module/item/ItemRaido.h"

#include "game/common/Constants.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/module/item/ItemsTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::module::item {

RT_DEFINE_CLASS(ItemRaido, "game.module.item.ItemRaido") {
    c.var(u"nameText", &ItemRaido::nameText).var(u"numbText", &ItemRaido::numbText).constructible();
}

ItemRaido::ItemRaido() : LabelRadioCell(70, 24, ui::Layout::of(common::Constants::UIC_ITEM(), u"depot/itemRadioList")) {
    config.build(*this, *this, {ui::Layout::Kind::Text});
}

rt::Ref<components::RadioButtonGroup> ItemRaido::group(const vo::item::ItemRadioSimpleVO&) const { return ItemsTab::group(); }

// Returns the address of the tab's own reference, so a choice written through it is the one
// ItemsTab::buildList reads.
rt::Ref<vo::item::ItemRadioSimpleVO>* ItemRaido::chosen() const { return &ItemsTab::selectRadio(); }

}  // namespace game::module::item
