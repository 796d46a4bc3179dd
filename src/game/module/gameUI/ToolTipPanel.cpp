/*
 * Keeps one reusable tip and lays it out again for each text. setText measures the label under the
 * style, draws the background to the label's size plus the paddings and passes on to
 * selectChangeApp, which sets the close button, applies the tip scale and ends with the placed
 * show. The order matters, because the button and the scaling read their measures from the
 * background just drawn.
 */
#include "game/module/gameUI/ToolTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/module/WindowParts.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"
#include "rt/kit/BitmapGrid9Util.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(ToolTipPanel, "game.module.gameUI.ToolTipPanel") {}

void ToolTipPanel::onCreated(Token) {
    setAlpha(0);
    _label = rt::make<display::GameTextField>(0, false, false, u"left");
    _label->setName(u"label");
    _label->ellipsis = false;
    _label->setTextType(u"htmlText");
    _label->setMouseEnabled(false);
    addChild(_label);
    setMouseEnabled(false);
    setMouseChildren(false);
    _bg = rt::make<rt::Sprite>();
    _bg->setName(u"bg");
    addChild(_bg);
    // The background is added after the label, so it is moved to the bottom, where it cannot cover
    // the text.
    setChildIndex(_bg, 0);
    _closeBtn = WindowParts::appCloseButton(
        154, 0, *this, rt::weakly(this, &ToolTipPanel::closeBtnClickHandler));
    common::Common::ui()->addToView3Layer(self<ToolTipPanel>());
}

void ToolTipPanel::setText(const rt::String& value) {
    auto style = common::style(STYLE_NAME).as<rt::DynObject>();
    if (!style) {
        utils::Log::print(this, u"Tooltip __style is null");
        return;
    }
    auto number = [&](const char16_t* key) { return rt::toNumber(style->get(key)); };
    if (rt::Value labelStyle = style->get(u"labelStyle"); labelStyle.as<rt::DynObject>()) _label->setStyle(labelStyle);
    _label->setX(number(u"paddingLeft"));
    _label->setY(number(u"paddingTop"));
    // Measures the text on a single line first, which also undoes the wrapping a longer text
    // before it may have left. With labelMaxWidth 200, a 120 wide text keeps its width, while a
    // 340 wide one is set to 200 and laid out again with wrapping.
    _label->setMultiline(false);
    _label->setWordWrap(false);
    _label->setHtmlText(value);
    const double maxWidth = number(u"labelMaxWidth");
    if (maxWidth < _label->width()) {
        _label->setWidth(maxWidth);
        _label->setMultiline(true);
        _label->setWordWrap(true);
        _label->setHtmlText(value);
    }
    // A 120 wide label with 8 of padding on each side gives a background 136 wide.
    const double w = number(u"paddingLeft") + _label->width() + number(u"paddingRight");
    const double h = number(u"paddingTop") + _label->height() + number(u"paddingBottom");
    _bg->graphics()->clear();
    const rt::String background = rt::toString(style->get(u"background"));
    // If the style's background name yields no bitmap, the shape stays cleared and the text is
    // shown without a frame.
    if (auto skin = rt::as<rt::BitmapData>(utils::Initialization::getInstance(background))) {
        const double x = number(u"x"), y = number(u"y");
        // The stretchable middle of the skin: what is left of bgWidth and bgHeight after the
        // margins. With bgWidth 100, x 10 and right 10 it is 80 wide.
        rt::Rectangle grid(x, y, number(u"bgWidth") - x - number(u"right"), number(u"bgHeight") - y - number(u"bottom"));
        rt::kit::BitmapGrid9Util::renderGrid9Shape(*_bg->graphics(), skin, grid, rt::Rectangle(0, 0, w, h));
    }
    // A close took the tip off its layer; the placed show puts it on none.
    if (!parent()) common::Common::ui()->addToView3Layer(self<ToolTipPanel>());
    selectChangeApp();
}

void ToolTipPanel::selectChangeApp() {
    // Clamped at 0 before the cast, since converting a negative double to an unsigned integer is
    // undefined; 136.7 becomes 136.
    const auto bw = static_cast<std::uint32_t>(std::max(0.0, std::trunc(_bg->width())));
    const auto bh = static_cast<std::uint32_t>(std::max(0.0, std::trunc(_bg->height())));
    _closeBtn->setX(bw);
    _closeBtn->setY(0);
    _closeBtn->setVisible(true);
    common::AppManager::getInstance()->initTipScaleHandler(self<ToolTipPanel>(), bw, bh, 0, 0, true);
    // x() and y() are read after the scale handler, so a position it gave the tip is kept by the
    // show.
    initOptionToPosition(x(), y());
}

// Hides the panel by alpha alone: it stays on its layer and _isShow is untouched. The scale goes
// back to 1 so that the next text is laid out on an unscaled tip, and the next setText shows the
// panel again.
void ToolTipPanel::closeBtnClickHandler(rt::Event&) {
    _closeBtn->setVisible(false);
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    rt::tween::TweenMax::to(self<ToolTipPanel>(), 0, {{u"autoAlpha", 0}});
}

}  // namespace game::module::gameUI
