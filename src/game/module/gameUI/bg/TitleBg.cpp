/*
 * Builds the box from its layout and ties the title bar's width to the measured title, leaving the
 * background's size to the owner. Each setter skips a part the layout did not supply.
 */
#include "game/module/gameUI/bg/TitleBg.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"

namespace game::module::gameUI::bg {

RT_DEFINE_CLASS(TitleBg, "game.module.gameUI.bg.TitleBg") {
    c.var(u"bg", &TitleBg::bg).var(u"titleBg", &TitleBg::titleBg).var(u"titleText", &TitleBg::titleText).constructible();
}

TitleBg::TitleBg(const rt::String& title) {
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"titleBg");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    setTitle(title);
    // The inset is half of the 30 that setTitle adds, which centres the text: an 80 wide title
    // gets a 110 wide bar with 15 on each side.
    if (titleText && titleBg) titleText->setX(titleBg->x() + 15);
}

void TitleBg::setTitle(const rt::String& title) {
    if (!titleText) return;
    titleText->setHtmlText(title);
    setTitleBgSize(rt::toUint32(std::trunc(titleText->width() + 30)), 0);
}

void TitleBg::setBgSize(std::uint32_t w, std::uint32_t h) {
    if (!bg) return;
    if (w != 0) bg->setWidth(w);
    if (h != 0) bg->setHeight(h);
}

// A 0 keeps that side, so setTitle changes only the bar's width.
void TitleBg::setTitleBgSize(std::uint32_t w, std::uint32_t h) {
    if (!titleBg) return;
    if (w != 0) titleBg->setWidth(w);
    if (h != 0) titleBg->setHeight(h);
}

}  // namespace game::module::gameUI::bg
