/*
 * Fits a tip around a ship's magic text: the constructor makes the background and lets the layout
 * fill the text fields, then setData writes them, resizes the background and shows the tip.
 */
#include "game/module/gameUI/MagicTipPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(MagicTipPanel, "game.module.gameUI.MagicTipPanel") {
    c.var(u"magicText", &MagicTipPanel::magicText).var(u"magicIntroText", &MagicTipPanel::magicIntroText).constructible();
}

MagicTipPanel::MagicTipPanel() {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"magicTipPanel").build(*this, *this, {ui::Layout::Kind::Text});
    setMouseEnabled(false);
}

void MagicTipPanel::setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) {
    if (!value || !magicText || !magicIntroText) return;
    magicText->setText(value->magic);
    // A ship without an introduction gets the language text 040103 instead.
    magicIntroText->setText(value->magic_intro.isEmpty() ? common::lang(u"040103") : value->magic_intro);
    onResize();
    init();
}

// Reads the height of the filled text, so it must follow setText; a text 40 high gives 170 by 90.
void MagicTipPanel::onResize() { _bg->setSize(170, magicIntroText->height() + 50); }

}  // namespace game::module::gameUI
