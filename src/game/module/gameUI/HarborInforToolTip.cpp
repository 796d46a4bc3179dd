/*
 * Fills a tip with one harbour's values and sizes its background to fit them. The parts are made
 * once, in onCreated, from the layout document; setData then rewrites their contents for each
 * harbour it is given, so nothing is rebuilt between harbours. The bar's frame comes from
 * barFrame, which depends on nothing but its two arguments.
 */
#include "game/module/gameUI/HarborInforToolTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(HarborInforToolTip, "game.module.gameUI.HarborInforToolTip") {
    c.var(u"harborNameText", &HarborInforToolTip::harborNameText)
        .var(u"harborInfoText", &HarborInforToolTip::harborInfoText)
        .var(u"lvText", &HarborInforToolTip::lvText)
        .var(u"nowNumText", &HarborInforToolTip::nowNumText);
}

// The parts are made in this order: the background, the pictures and fixed text, the bar, then the
// text fields that setData fills.
void HarborInforToolTip::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"noticeBoard/down");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    layout.viewInto(progressbar, u"progressbar", *this, u"progressbar");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<HarborInforToolTip>());
}

std::int32_t HarborInforToolTip::barFrame(std::uint32_t prosperity, std::uint32_t next) {
    if (next == 0) return 100;
    // The cast to double comes before the division, since 450 / 1200 in integers would be 0; here
    // it gives 37.5 and so frame 37. A prosperity of 0 gives 0, which the clamp lifts to 1, as
    // frames count from 1. Clamping before the cast back also keeps a huge ratio within int32
    // range.
    const double percent = std::floor(static_cast<double>(prosperity) / next * 100);
    return static_cast<std::int32_t>(std::clamp(percent, 1.0, 100.0));
}

void HarborInforToolTip::setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    if (!value || !harborNameText || !harborInfoText || !lvText || !nowNumText) return;
    harborNameText->setText(value->title);
    harborInfoText->setText(value->introduction);
    lvText->setText(common::lang(u"9100001") + value->scale);
    nowNumText->setText(rt::toString(rt::Value(value->prosperity)) + u" / " +
                        rt::toString(rt::Value(value->next_scale_prosperity)));
    progressbar->gotoAndStop(barFrame(value->prosperity, value->next_scale_prosperity));
    // Has to follow the setText calls, because the background's height is taken from the
    // introduction's measured text.
    onResize();
    init();
}

void HarborInforToolTip::onResize() {
    // The width follows the text field and the height the text in it: an introduction at y 60 with
    // 40 of text gives a height of 120.
    _bg->setSize(harborInfoText->width() + 20, harborInfoText->y() + harborInfoText->textHeight() + 20);
}

}  // namespace game::module::gameUI
