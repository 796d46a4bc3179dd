/*
 * Builds a modal panel whose background can be redrawn at any size. The constructor only creates
 * the parts; setSize draws the background, places the close button and the title and stores the
 * size, so the constructor ends with it. A requested point is kept in _setX and _setY and applied
 * by placeByBackground, from setSize and from setValue. The modal layer is hidden before the show
 * effects, visible after them and hidden again by reset.
 */
#include "game/module/SinglePanel1.h"

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/WindowParts.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace game::module {

RT_DEFINE_CLASS(SinglePanel1, "game.module.SinglePanel1") {
    c.accessor(u"isAppShowFull", &SinglePanel1::isAppShowFull,
               static_cast<void (SinglePanel1::*)(bool)>(&SinglePanel1::isAppShowFull));
}

using common::AppConfig;
using common::Common;
using common::CommonNew;

SinglePanel1::SinglePanel1(const rt::String& title, const rt::String& panelName, double width, double height,
                           const rt::String& stylename)
    : PanelBase(width, height) {
    // Kept as a member because setSize reads the background and the close button's padding from it
    // on each call.
    _style = common::style(stylename);
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    _bgGrid9Shape = rt::make<rt::Sprite>();
    _bgGrid9Shape->setName(u"bgGrid9Shape");
    _bgLayer->addChild(_bgGrid9Shape);

    _titleName = u"titletxt";
    const rt::Value titleView = WindowParts::key(WindowParts::key(_style, u"topTitle"), u"view");
    _topTitle = WindowParts::title(rt::toBoolean(titleView) ? rt::toString(titleView) : rt::String(u""), _titleName,
                                   title.isEmpty() ? common::lang(u"040132") : title);
    _topTitle->setName(u"topTitle");
    addChild(_topTitle);
    auto format = rt::make<rt::TextFormat>();
    format->bold = true;
    if (auto field = assets::Symbols::child<rt::TextField>(_topTitle, _titleName)) field->setTextFormat(format);
    _topTitle->setY(6);

    _closeBtn = WindowParts::closeButton(stylename, WindowParts::key(_style, u"closeBtn"));
    addChild(_closeBtn);
    _panelName = panelName;
    if (!panelName.isEmpty()) setName(panelName);  // reached by name path on its layer
    listen();
    // Must stay last: it uses the background shape, the close button and the title plate made
    // above.
    setSize(width, height);
}

void SinglePanel1::setSize(double w, double h) {
    const rt::Value bg = WindowParts::key(_style, u"background");
    auto g = _bgGrid9Shape->graphics();
    // Without the clear, a smaller background would be drawn over the larger one before it.
    g->clear();
    WindowParts::drawBackground(*g, bg, w, h);
    const rt::Value close = WindowParts::key(_style, u"closeBtn");
    // With a paddingRight of 8 and a button 30 wide, a 400 px panel puts it at 400 - 8 - 30 - 20 =
    // 342.
    _closeBtn->setX(w - WindowParts::number(close, u"paddingRight") - _closeBtn->width() - 20);
    _closeBtn->setY(WindowParts::number(close, u"paddingTop"));
    _topTitle->setX((w - _topTitle->width()) / 2);
    placeByBackground();
    initWidth = static_cast<std::uint32_t>(w);
    initHeight = static_cast<std::uint32_t>(h);
    initPositionResize();
}

void SinglePanel1::placeByBackground() {
    if (!_bgLayer) return;
    // Both must be -1 to centre: (-1, 50) is taken as a real point. A 400 px background in a 1000
    // px game area gets x 300.
    if (_setX == -1 && _setY == -1) {
        setX((CommonNew::gameStageWidth() - _bgLayer->width()) / 2);
        setY((CommonNew::gameStageHeight() - _bgLayer->height()) / 2);
    } else {
        setX(_setX);
        setY(_setY);
    }
}

void SinglePanel1::initPositionResize() {
    if (auto me = self<rt::DisplayObject>()) Common::ui()->centerToStage(me);
    appScale = common::AppManager::getInstance()->initAppSinglePanel(*this, initWidth, initHeight, _isAppShowFull);
    restLater();
}

// Only records the point; the panel does not move until setSize or setValue places it.
void SinglePanel1::setXYHandler(std::int32_t setX, std::int32_t setY) {
    _setX = setX;
    _setY = setY;
}

void SinglePanel1::setValue(const rt::Value& value) {
    Common::ui()->addToTopLayer(self<rt::DisplayObject>());
    dimGame();
    // Both keys are needed. With one or none the earlier point stays in force, so a panel once
    // given a point returns to it on later showings.
    if (auto v = value.as<rt::DynObject>(); v && v->hasOwn(u"setX") && v->hasOwn(u"setY")) {
        _setX = rt::toNumber(v->get(u"setX"));
        _setY = rt::toNumber(v->get(u"setY"));
    }
    placeByBackground();
    if (AppConfig::isApp()) initPositionResize();
}

void SinglePanel1::addSnapshot(const rt::Ref<rt::Sprite>& snapshot) { Common::ui()->addToTopLayer(snapshot); }

void SinglePanel1::beforeShow() {
    if (auto modal = transparency()) modal->setVisible(false);
}

void SinglePanel1::onShowEffectsComplete() {
    if (auto modal = transparency()) modal->setVisible(true);
}

void SinglePanel1::reset() {
    Module::reset();
    stopModalClicks();
    // Comes after the event, so listeners to RESET run before the modal layer is hidden here.
    dispatchEvent(rt::make<rt::Event>(RESET));
    if (auto modal = transparency()) modal->setVisible(false);
}

}  // namespace game::module
