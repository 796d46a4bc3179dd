/*
 * Shows one draw count of the divination board as HTML text together with the target card's title.
 * The constructor builds the text field from the layout and fixes the cell's size; each setData
 * then takes the count from its value and the card from the shared fleet model. The title is
 * therefore the one the model holds at that moment, and a later change of card shows only after
 * another setData.
 */
#include "game/module/fleet/spirit/SpiritTimeItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/FleetModelLocator.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritTimeItem, "game.module.fleet.spirit.SpiritTimeItem") {
    c.var(u"titleText", &SpiritTimeItem::titleText).constructible();
}

SpiritTimeItem::SpiritTimeItem() {
    ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/spiritTimeItem").build(*this, *this, {ui::Layout::Kind::Text});
    setItemWidth(100);
    setItemHeight(25);
}

// Only the first match is replaced, by cutting out its six characters: for card 1, "#ffffff"
// becomes "#000000". A title without that colour comes back unchanged.
rt::String SpiritTimeItem::darkTitle(std::uint32_t card_id, const rt::String& title) {
    if (card_id > 1) return title;
    const int at = title.indexOf(u"ffffff");
    return at < 0 ? title : title.substring(0, at) + u"000000" + title.substring(at + 6);
}

void SpiritTimeItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    vo = value.as<vo::fleet::SpiritDivinationTimeVO>();
    // Without a value object or a text field nothing is drawn, and any earlier text stays.
    if (!vo || !titleText) return;
    const auto& perfect = model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO;
    const auto card = perfect ? perfect->card() : nullptr;
    // With no target card known the count still shows, with an empty title.
    const rt::String title = card ? darkTitle(card->card_id, card->title) : rt::String::empty();
    titleText->setHtmlText(utils::StringUtil::substitute(
        common::lang(u"1400410"), vo::item::ItemBasicVO::getColor(rt::numberToString(vo->times), u"0b7200"), title));
}

}  // namespace game::module::fleet::spirit
