/*
 * Writes a title and an information text, stacks them around a separator line by their measured
 * heights and sizes the background to fit. Both public setters go through fill, which sets the
 * texts and runs onResize; setString then hands over to the inherited init, while initAppString
 * also places the close button and registers the panel for scaling. The background's size is right
 * only after fill, so whatever reads it has to come later.
 */
#include "game/module/gameUI/InfoOneLineTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "rt/InteractiveObject.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(InfoOneLineTipPanel, "game.module.gameUI.InfoOneLineTipPanel") {
    c.var(u"titleText", &InfoOneLineTipPanel::titleText)
        .var(u"introductionText", &InfoOneLineTipPanel::introductionText)
        .var(u"tipLine", &InfoOneLineTipPanel::tipLine);
}

void InfoOneLineTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"infoOneLineTipPanel")
        .build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject});
    _closeBtn = WindowParts::appCloseButton(
        280, 0, *this, rt::weakly(this, &InfoOneLineTipPanel::closeBtnClickHandler));
    common::Common::ui()->addToView3Layer(self<InfoOneLineTipPanel>());
}

bool InfoOneLineTipPanel::fill(const rt::String& title, const rt::String& info) {
    if (!titleText || !introductionText) return false;
    // Blanked before the title is tested, so a call refused for an empty title leaves no old title
    // standing.
    titleText->setHtmlText(u"");
    if (title.isNull() || title.isEmpty()) return false;
    titleText->setHtmlText(title);
    introductionText->setHtmlText(info);
    onResize();
    return true;
}

void InfoOneLineTipPanel::setString(const rt::String& title, const rt::String& info) {
    if (fill(title, info)) init();
}

void InfoOneLineTipPanel::initAppString(const rt::String& title, const rt::String& info) {
    titleText->setHtmlText(u"");
    if (title.isNull() || title.isEmpty()) return;
    _closeBtn->setVisible(true);
    fill(title, info);
    // Clamped at 0 before the cast, because turning a negative double into an unsigned integer is
    // undefined; a width of 230.7 is passed on as 230.
    const auto w = static_cast<std::uint32_t>(std::max(0.0, std::trunc(_bg->width())));
    const auto h = static_cast<std::uint32_t>(std::max(0.0, std::trunc(_bg->height())));
    _closeBtn->setX(w);
    _closeBtn->setY(0);
    common::AppManager::getInstance()->initTipScaleHandler(self<InfoOneLineTipPanel>(), w, h, 0, 0, true);
    initOptionToPosition(x(), y());
}

void InfoOneLineTipPanel::onResize() {
    // The wider text decides: a title of 120 and an information text of 200 give a width of 220
    // and a line of 210.
    const double w = std::floor(std::max(titleText->width(), introductionText->width()) + 20);
    tipLine->setWidth(w - 10);
    tipLine->setY(titleText->y() + titleText->height() + 5);
    // Hangs from the line's new y, so the line has to be moved first.
    introductionText->setY(tipLine->y() + 5);
    const double h = std::floor(introductionText->y() + introductionText->height() + 10);
    _bg->setSize(w, h);
}

void InfoOneLineTipPanel::closeBtnClickHandler(rt::Event&) {
    _closeBtn->setVisible(false);
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    // A tween of 0 seconds applies at once, and autoAlpha 0 also turns visible off.
    rt::tween::TweenMax::to(self<InfoOneLineTipPanel>(), 0, {{u"autoAlpha", 0}});
}

}  // namespace game::module::gameUI
