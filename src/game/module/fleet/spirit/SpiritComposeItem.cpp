/*
 * Turns a card group into one line of coloured HTML whenever the list hands the row a value.
 * setData stores the group in vo before it asks for the text, because getCardString takes no
 * argument and reads the group from there.
 */
#include "game/module/fleet/spirit/SpiritComposeItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritComposeItem, "game.module.fleet.spirit.SpiritComposeItem") {
    c.var(u"cardText", &SpiritComposeItem::cardText).constructible();
}

using vo::item::ItemBasicVO;

SpiritComposeItem::SpiritComposeItem() {
    setItemWidth(300);
    setItemHeight(22);
    ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationRulePanel/spiritComposeItem").build(*this, *this, {ui::Layout::Kind::Text});
}

void SpiritComposeItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    vo = value.as<vo::shipyard::SpiritGroupVO>();
    // A value of another type clears vo but leaves the text already drawn.
    if (vo && cardText) cardText->setHtmlText(getCardString());
}

// Cards A (amount 1) and B (amount 3) with spirit 50 and id 7 give "A + B * 3 = 50(id: 7)": the 3,
// the signs + and = and the 7 in 00fe00, the 50 in ff1e00.
rt::String SpiritComposeItem::getCardString() const {
    if (!vo || !vo->cards || vo->cards->length() == 0) return rt::String::empty();
    rt::String out;
    const int n = vo->cards->length();
    for (int i = 0; i < n; ++i) {
        auto card = vo->cards->getValueByIndex(i).as<vo::shipyard::SpiritCardVO>();
        if (card) {
            out += card->title;
            if (card->amount >= 2) out += u" * " + ItemBasicVO::getColor(rt::numberToString(card->amount), u"00fe00", false);
        }
        // Comparing with n - 1 leaves the last card without a plus.
        if (i < n - 1) out += ItemBasicVO::getColor(u" + ", u"00fe00", false);
    }
    out += ItemBasicVO::getColor(u" = ", u"00fe00", false) + ItemBasicVO::getColor(rt::numberToString(vo->spirit), u"ff1e00", false) +
           u"(" + u"id: " + ItemBasicVO::getColor(rt::numberToString(vo->id), u"00fe00", false) + u")";
    return out;
}

}  // namespace game::module::fleet::spirit
