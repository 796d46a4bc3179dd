/*
 * Fills the description card of one equipment: the constructor builds the fields from the layout,
 * and setData writes the piece's title, level and kind into them. EquipInheritTab keeps two of
 * these cards, one for the parent and one for the child, and afterwards writes effects and a level
 * preview over what setData left.
 */
#include "game/module/item/EquipInheritItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"

namespace game::module::item {

using P = EquipInheritItem;
RT_DEFINE_CLASS(EquipInheritItem, "game.module.item.EquipInheritItem") {
    c.var(u"upArrow", &P::upArrow)
        .var(u"downArrow", &P::downArrow)
        .var(u"titleBG", &P::titleBG)
        .var(u"nameText", &P::nameText)
        .var(u"typeText", &P::typeText)
        .var(u"levelText", &P::levelText)
        .var(u"inheritLevelText", &P::inheritLevelText)
        .var(u"effectsText", &P::effectsText)
        .constructible();
}

EquipInheritItem::EquipInheritItem() {
    using ui::Layout;
    config = Layout::of(common::Constants::UIC_ITEM(), u"equipInheritTab/equipInheritItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
}

void EquipInheritItem::setData(const rt::Value& value) {
    using vo::fleet::EquipmentSimpleVO;
    const auto equipment = value.as<vo::fleet::EquipmentRoleSimpleVO>();
    if (!equipment) return;
    // From here on the texts and arrows are used without a test, so the layout has to supply them.
    nameText->setText(equipment->title);
    levelText->setText(rt::numberToString(equipment->level));
    // Arrows and inherited level belong to the preview of the piece shown before; a new piece
    // starts without them until the tab's setLevelTextByCategory compares levels again.
    upArrow->setVisible(false);
    downArrow->setVisible(false);
    inheritLevelText->setText(u"");
    const char16_t* kind = equipment->place == EquipmentSimpleVO::ARMOR    ? u"710038"
                           : equipment->place == EquipmentSimpleVO::HEAD   ? u"710039"
                           : equipment->place == EquipmentSimpleVO::POOP   ? u"710040"
                           : equipment->place == EquipmentSimpleVO::WEAPON ? u"710041"
                                                                           : nullptr;
    if (kind) typeText->setText(common::lang(kind));
}

}  // namespace game::module::item
