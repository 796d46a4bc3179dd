/*
 * Shows spirit amounts in one of two views that share a parent, one for a pair of values and one
 * for a single value. SpiritResult makes both views in its constructor and afterwards only
 * switches between them, so one is visible after setDoubleResult or setResult and neither after
 * hide. Both views use the same helpers for icons and numbers, which keeps their look and tips
 * alike.
 */
#include "game/module/fleet/spirit/SpiritResult.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritResult1, "game.module.fleet.spirit.SpiritResult1") {
    c.var(u"combinationText", &SpiritResult1::combinationText).var(u"cardText", &SpiritResult1::cardText);
}
RT_DEFINE_CLASS(SpiritResult2, "game.module.fleet.spirit.SpiritResult2") { c.var(u"cardText", &SpiritResult2::cardText); }
RT_DEFINE_CLASS(SpiritResult, "game.module.fleet.spirit.SpiritResult") {}

using vo::common::ResourceResultVO;

namespace {

// For "spiritResult1" the path is divinationPanel/spiritResult/spiritResult1, which lies below the
// entry that SpiritResult uses to place that same view.
ui::Layout layoutOf(const char16_t* child) {
    return ui::Layout::of(common::Constants::UIC_FLEET(), rt::String(u"divinationPanel/spiritResult/") + child);
}

// The tip is bound here, so the icons of both views carry the same one; the loader is returned for
// the caller to keep in its own field.
rt::Ref<components::GameLoader> icon(const ui::Layout& layout, const char16_t* entry, rt::Sprite& parent) {
    auto loader = layout.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::SPIRIT), 0, 0, true, false),
                               entry, parent, entry);
    utils::ToolTipUtil::getInstance(loader)->setToolTip(ResourceResultVO::getIconTip(ResourceResultVO::SPIRIT));
    return loader;
}

void showValue(const rt::Ref<display::GameTextField>& text, double value) {
    // A text that the layout did not supply is passed over, and the other values are still shown.
    if (!text) return;
    text->setHtmlText(rt::numberToString(value));
    text->setToolTip(ResourceResultVO::getValueTip(ResourceResultVO::SPIRIT, value));
}

}  // namespace

SpiritResult1::SpiritResult1() {
    const auto layout = layoutOf(u"spiritResult1");
    layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    spiritIcon = icon(layout, u"spiritIcon", *this);
    spiritIcon2 = icon(layout, u"spiritIcon2", *this);
}

// Both arguments are doubles, so swapping them would compile unnoticed: setValue(30, 12) puts 30
// in combinationText and 12 in cardText.
void SpiritResult1::setValue(double value, double value2) {
    showValue(combinationText, value);
    showValue(cardText, value2);
}

SpiritResult2::SpiritResult2() {
    const auto layout = layoutOf(u"spiritResult2");
    layout.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    spiritIcon = icon(layout, u"spiritIcon", *this);
}

void SpiritResult2::setValue(double value) { showValue(cardText, value); }

// No visibility is chosen here; that is left to the first call of setDoubleResult, setResult or
// hide.
SpiritResult::SpiritResult() {
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/spiritResult");
    spiritResult1 = layout.place(rt::make<SpiritResult1>(), u"spiritResult1", *this, u"spiritResult1");
    spiritResult2 = layout.place(rt::make<SpiritResult2>(), u"spiritResult2", *this, u"spiritResult2");
}

// Both flags are set on each call, so this may follow setResult or hide in any order.
void SpiritResult::setDoubleResult(double value, double value2) {
    spiritResult1->setVisible(true);
    spiritResult2->setVisible(false);
    spiritResult1->setValue(value, value2);
}

void SpiritResult::setResult(double value) {
    spiritResult1->setVisible(false);
    spiritResult2->setVisible(true);
    spiritResult2->setValue(value);
}

// The numbers stay in the hidden views until a later setter overwrites them.
void SpiritResult::hide() {
    spiritResult1->setVisible(false);
    spiritResult2->setVisible(false);
}

}  // namespace game::module::fleet::spirit
