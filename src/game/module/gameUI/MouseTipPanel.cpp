/*
 * Puts one HTML string on a background sized to it: onCreated builds both and adds the panel to a
 * UI layer, and setString fills, resizes and then shows it.
 */
#include "game/module/gameUI/MouseTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(MouseTipPanel, "game.module.gameUI.MouseTipPanel") {
    c.var(u"titleText", &MouseTipPanel::titleText);
}

void MouseTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"mouseTipPanel").build(*this, *this, {ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<MouseTipPanel>());
}

void MouseTipPanel::setString(const rt::String& str) {
    if (!titleText) return;
    titleText->setHtmlText(u"");
    if (str.isNull() || str.isEmpty()) return;
    titleText->setHtmlText(str);
    onResize();
    initMouseTip();
}

// Leaves 20 over the text in both directions, so a text of 100 by 16 gets 120 by 36; the text must
// be set first.
void MouseTipPanel::onResize() { _bg->setSize(titleText->width() + 20, titleText->height() + 20); }

}  // namespace game::module::gameUI
