/*
 * Builds a modal panel from the style "singlePanel" and shows it on the view-3 layer. The
 * constructor stacks the background, the cropped body picture, the close button and the title in
 * that order, then calls listen and places the panel. The background is drawn only there, so
 * setSize stretches what exists and records the new size for the application scaling. setValue
 * puts the panel on its layer before showModal dims the game and sends the modal layer to the
 * bottom of its parent.
 */
#include "game/module/SinglePanel.h"

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/module/WindowParts.h"
#include "game/utils/Initialization.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace game::module {

RT_DEFINE_CLASS(SinglePanel, "game.module.SinglePanel") {}

using common::AppConfig;
using common::Common;

SinglePanel::SinglePanel(const rt::String& title, const rt::String& panelName, double width, double height)
    : PanelBase(width, height) {
    const rt::Value style = common::style(u"singlePanel");
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    const rt::Value bg = WindowParts::key(style, u"background");
    WindowParts::drawBackground(*_bgLayer->graphics(), bg, width, height);

    _backimg = rt::as<rt::MovieClip>(WindowParts::skin(WindowParts::key(WindowParts::key(style, u"backimg"), u"view")));
    if (_backimg) {
        _backimg->setCacheAsBitmap(true);
        // Starts from opaque white, so see-through parts of the picture end up over white. The
        // floor of 1 keeps a picture without size from asking for an empty bitmap.
        auto whole = rt::make<rt::BitmapData>(std::max(1, static_cast<std::int32_t>(_backimg->width())),
                                              std::max(1, static_cast<std::int32_t>(_backimg->height())), true,
                                              0xFFFFFFFF);
        whole->draw(*_backimg);
        const bool tall = height > 304;
        const std::int32_t cropW = std::max(1, static_cast<std::int32_t>(width - 10));
        // The two branches meet at a height of 304, where height - 42 is 262 as well. The default
        // 400 x 227 panel gets a crop of 390 x 185; a panel 500 high stays at 262.
        const std::int32_t cropH = std::max(1, static_cast<std::int32_t>(tall ? 262 : height - 42));
        auto crop = rt::make<rt::BitmapData>(cropW, cropH, tall, 0);
        crop->copyPixels(*whole, rt::Rectangle(0, 0, cropW, cropH), rt::Point(0, 0));
        _backimgBitmap = rt::make<rt::Bitmap>(crop, u"auto", false);
        _backimgBitmap->setName(u"backimg");
        _backimgBitmap->setX(5);
        _backimgBitmap->setY(35);
        addChild(_backimgBitmap);
    }

    const rt::Value close = WindowParts::key(style, u"closeBtn");
    _closeBtn = WindowParts::closeButton(u"singlePanel", close);
    addChild(_closeBtn);
    _closeBtn->setX(width - WindowParts::number(close, u"paddingRight") - _closeBtn->width());
    _closeBtn->setY(WindowParts::number(close, u"paddingTop"));
    _panelName = panelName;
    if (!panelName.isEmpty()) setName(panelName);  // reached by name path on its layer

    _topTitle = WindowParts::title(TITLE_CLASS, _titleName, title);
    _topTitle->setName(u"topTitle");
    addChild(_topTitle);
    _topTitle->setY(7);
    auto format = rt::make<rt::TextFormat>();
    format->italic = true;
    format->bold = true;
    format->letterSpacing = 1;
    format->size = 16;
    if (auto field = assets::Symbols::child<rt::TextField>(_topTitle, _titleName)) {
        field->setTextFormat(format);
        // The plate's field is sized for a short title: a longer one widens it (the plate is
        // centred below with it) rather than losing its end at the field's edge.
        if (const double needed = field->textWidth() + 4; needed > field->width()) field->setWidth(needed);
    }
    // Needs the plate's final width, so it comes after the widening: a 120 px plate on a 400 px
    // panel lands at x 140.
    _topTitle->setX((this->width() - _topTitle->width()) / 2);
    listen();
    // Called from a constructor, this runs the version of this class even when a derived panel
    // overrides it.
    initPositionResize();
}

void SinglePanel::setSize(double w, double h) {
    setWidth(w);
    setHeight(h);
    // The fraction is dropped (400.7 becomes 400). Sizes must not be negative: C++ does not define
    // that conversion for -1 and below.
    initWidth = static_cast<std::uint32_t>(w);
    initHeight = static_cast<std::uint32_t>(h);
    initPositionResize();
}

void SinglePanel::initPositionResize() {
    // If self gives nothing, the centring is skipped, but the scale is still worked out.
    if (auto me = self<rt::DisplayObject>()) Common::ui()->centerToStage(me, 526, 447);
    appScale = common::AppManager::getInstance()->initAppSinglePanel(*this, initWidth, initHeight, false);
    restLater();
}

void SinglePanel::setValue(const rt::Value&) {
    Common::ui()->addToView3Layer(self<rt::DisplayObject>());
    showModal();
    if (AppConfig::isApp()) initPositionResize();
}

void SinglePanel::showModal() {
    dimGame();
    auto modal = Common::ui()->panelModalTransparency();
    // Index 0 is behind all siblings, so the modal layer cannot cover a panel that has the same
    // parent.
    if (auto p = modal->parent()) p->setChildIndex(modal, 0);
}

void SinglePanel::addSnapshot(const rt::Ref<rt::Sprite>& snapshot) { Common::ui()->addToView3Layer(snapshot); }

}  // namespace game::module
