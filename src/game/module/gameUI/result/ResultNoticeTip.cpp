#include "game/module/gameUI/result/ResultNoticeTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/result/ResultLayout.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultNoticeTip, "game.module.gameUI.result.ResultNoticeTip") {
    c.var(u"nameTxt", &ResultNoticeTip::nameTxt).var(u"toUseTxt", &ResultNoticeTip::toUseTxt);
}

void ResultNoticeTip::placeHidden() {
    common::Common::ui()->addToView3Layer(self<ResultNoticeTip>());
    // There it sits invisible until it is shown.
    setVisible(false);
    setAlpha(0);
}

void ResultNoticeTip::initNotice(const char16_t* entry, const char16_t* link) {
    const auto config = ui::Layout::of(common::Constants::UIC_MAIN_UI(), entry);
    _padding = config.integer(u"padding");
    _bgLayer = addLayer(*this, u"bgLayer");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    toUseTxt->setTextType(u"htmlText");
    toUseTxt->setHtmlText(utils::StringUtil::substitute(common::lang(u"200232"), rt::Value(common::lang(link))));
    _listeners.on(*toUseTxt, rt::MouseEvent::CLICK, this, &ResultNoticeTip::toUseClick);
    _iconBg = addIconBg(*this, 10, 10);
    _closeBtn = addCloseBtn(*_bgLayer);
    if (_closeBtn) _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &ResultNoticeTip::closeClick);
    addIcon();
    // The close button lies above the message, which a longer text runs under it.
    if (_closeBtn) addChild(_closeBtn);
    drawGrid9(*_bgLayer, config.entry(u"bg"), 195 + 2 * _padding, config.entry(u"props").integer(u"height"));
    _listeners.add(*common::CommonNew::commonEventDispatcher(), common::CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

void ResultNoticeTip::showMessage(const rt::String& html) {
    nameTxt->setTextType(u"htmlText");
    nameTxt->setHtmlText(html);
}

void ResultNoticeTip::closeClick(rt::MouseEvent&) { removeEvent(); }

void ResultNoticeTip::showAtCorner() {
    if (!parent())
        common::Common::ui()->addToView3Layer(self<ResultNoticeTip>());
    // Signed, kept on the stage: a stage smaller than the notice's corner box puts it at 0, and
    // a notice the app build's tip scale makes larger than that box is pulled back onto it.
    const double w = common::CommonNew::gameStageWidth(), h = common::CommonNew::gameStageHeight();
    const double x = std::max(0.0, std::min(std::trunc(w - 1000 + 670), std::trunc(w - width())));
    const double y = std::max(0.0, std::min(std::trunc(h - 600 + 450), std::trunc(h - height())));
    initOptionToPosition(x, y);
}

}  // namespace game::module::gameUI::result
