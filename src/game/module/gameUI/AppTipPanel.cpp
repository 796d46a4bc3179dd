/*
 * Shows and closes a tip with a button of its own, and switches the bindings that feed it. A
 * subclass creates the button with makeCloseBtn, lays out its content and calls showAppTip, which
 * fits the button and the scale to the finished back. The button's click undoes the scale and
 * hides the tip, while clearBind ends the bindings and forgets the value.
 */
#include "game/module/gameUI/AppTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "rt/InteractiveObject.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppTipPanel, "game.module.gameUI.AppTipPanel") {
    c.var(u"titleText", &AppTipPanel::titleText)
        .var(u"introductionText", &AppTipPanel::introductionText)
        .var(u"tipLine", &AppTipPanel::tipLine);
}

void AppTipPanel::chatDisplayInfoBind() { _bindings.bind(); }

void AppTipPanel::clearBind() {
    // Unbound first, so that no change of the model can redraw the tip while it is being cleared.
    _bindings.unbind();
    removeEvent(rt::null);
    forgetShown();
    common::AppManager::getInstance()->hideModalTransparency();
}

void AppTipPanel::closeBtnClickHandler(rt::Event&) {
    hideCloseBtn();
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    // A tween of no duration: autoAlpha 0 sets alpha to 0 and also makes the tip invisible, so it
    // takes no more clicks.
    rt::tween::TweenMax::to(self<AppTipPanel>(), 0, {{u"autoAlpha", 0}});
}

void AppTipPanel::makeCloseBtn(double x) {
    // Bound weakly, so the button, itself a part of the tip, does not keep the tip alive.
    _closeBtn = WindowParts::appCloseButton(x, 0, *this, rt::weakly(this, &AppTipPanel::closeBtnClickHandler));
}

void AppTipPanel::hideCloseBtn() {
    // Needs makeCloseBtn to have run, since the button is used without a null test.
    _closeBtn->setVisible(false);
}

void AppTipPanel::showAppTip() {
    // Whole pixels, never below 0: a width of 212.7 gives 212, and -3 gives 0 instead of wrapping
    // to a huge unsigned number.
    const auto w = rt::toUint32(std::max(0.0, std::trunc(_bg->width())));
    const auto h = rt::toUint32(std::max(0.0, std::trunc(_bg->height())));
    _closeBtn->setX(w);
    _closeBtn->setY(0);
    _closeBtn->setVisible(true);
    // The web build's stand-in sits in no container.
    if (const auto p = _closeBtn->parent()) p->setChildIndex(_closeBtn, p->numChildren() - 1);
    common::AppManager::getInstance()->initTipScaleHandler(self<AppTipPanel>(), w, h, 0, 0, true);
    initOptionToPosition(x(), y());
}

}  // namespace game::module::gameUI
