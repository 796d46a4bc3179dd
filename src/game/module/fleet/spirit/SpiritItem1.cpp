/*
 * Fills a row of fixed size with a warning worked out from its place in the list alone; the value
 * goes to the base class and does not affect the text.
 */
#include "game/module/fleet/spirit/SpiritItem1.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritItem1, "game.module.fleet.spirit.SpiritItem1") {
    c.var(u"warningText", &SpiritItem1::warningText).constructible();
}

SpiritItem1::SpiritItem1() {
    setItemWidth(96);
    setItemHeight(22);
    ui::Layout::of(common::Constants::UIC_FLEET(), u"spiritTab/spiritItem1").build(*this, *this, {ui::Layout::Kind::Text});
}

void SpiritItem1::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Index 2 gives k = 3, so the text receives 3 and 30.
    const std::int32_t k = index + 1;
    warningText->setHtmlText(utils::StringUtil::substitute(common::lang(u"1400380"), k, 10 * k));
    // Setting data hides the row again, so it has to be shown after setData, not before.
    setVisible(false);
}

void SpiritItem1::setSelected(bool) {}

}  // namespace game::module::fleet::spirit
