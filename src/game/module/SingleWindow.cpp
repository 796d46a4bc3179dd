/*
 * Builds a framed window of fixed size and keeps it placed as the game area changes. The
 * constructor makes the parts from the style of the current build, then places the window and
 * listens for resizes. startup raises the close button, sets the text's height and loads the
 * figure, which reset stops. In the application build the figure and the information text are
 * hidden, and AppManager does the placing.
 */
#include "game/module/SingleWindow.h"

#include <algorithm>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/StyleLanguageManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/NpcContainer.h"
#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Timing.h"

namespace game::module {

RT_DEFINE_CLASS(SingleWindow, "game.module.SingleWindow") {
    // The getter and the setter share one name, so the casts pick the overload for each role.
    c.implements<IWindow>().accessor(u"panelName", static_cast<rt::String (SingleWindow::*)() const>(&SingleWindow::panelName),
                                     static_cast<void (SingleWindow::*)(const rt::String&)>(&SingleWindow::panelName));
}

using common::AppConfig;
using common::CommonNew;

rt::String SingleWindow::npcOf(const rt::Ref<rt::XML>& layout) { return ui::Layout::of(layout, u"npc").key(u"name"); }

SingleWindow::SingleWindow(const rt::String& title, const rt::String& npcName, const rt::String&) {
    const char16_t* styleName = AppConfig::isApp() ? u"appSingleWindow" : u"singleWindow";
    const auto style = common::style(styleName).as<rt::DynObject>();
    // A missing style gives undefined for each key instead of a null access; the parts that need a
    // key then decide what to do.
    auto key = [&style](const char16_t* name) { return style ? style->get(name) : rt::undefined; };
    _infoTextLine1Y = rt::toUint32(rt::toNumber(key(u"infoTextLine1Y")));
    _infoTextLine2Y = rt::toUint32(rt::toNumber(key(u"infoTextLine2Y")));
    _infoTextLine3Y = rt::toUint32(rt::toNumber(key(u"infoTextLine3Y")));

    if (auto bg = WindowParts::skin(key(u"background"))) {
        bg->setName(u"background");
        addChild(bg);
    }
    _npcContainer = rt::make<NpcContainer>();
    addChild(_npcContainer);
    utils::Initialization::initObject(_npcContainer, key(u"npcContainer"));
    _npcName = npcName;

    _closeBtn = WindowParts::closeButton(styleName, key(u"closeBtn"));
    addChild(_closeBtn);

    _topTitle = WindowParts::title(TITLE_CLASS, u"titleTxt", title);
    _topTitle->setName(u"topTitle");
    addChild(_topTitle);
    // Done before the information field is added, so that field cannot shift the title by widening
    // the window.
    _topTitle->setX((width() - _topTitle->width()) / 2);
    _topTitle->setY(7);
    auto format = rt::make<rt::TextFormat>();
    format->italic = true;
    format->bold = true;
    format->letterSpacing = common::StyleLanguageManager::getInstance()->singleWindowPanelTitleLetterSpacing();
    format->size = 16;
    if (auto field = assets::Symbols::child<rt::TextField>(_topTitle, u"titleTxt")) field->setTextFormat(format);

    _infoTextField = rt::make<display::GameTextField>(0, false, false, u"left");
    _infoTextField->setName(u"infoTextField");
    addChild(_infoTextField);
    utils::Initialization::initObject(_infoTextField, key(u"infoTextField"));
    const bool app = AppConfig::isApp();
    _infoTextField->setVisible(!app);
    _npcContainer->setVisible(!app);

    _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &SingleWindow::onCloseClick);
    initPositionResize();
    // The lambda holds a bare this. That works because _listeners is the last member and is
    // destroyed before the others.
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

// Goes through the virtual click_closeBtn, so a window that overrides it also handles real clicks
// on the button.
void SingleWindow::onCloseClick(rt::MouseEvent& e) { click_closeBtn(&e); }

void SingleWindow::initPositionResize() {
    if (AppConfig::isApp()) {
        common::AppManager::getInstance()->initSingleWindow(*this);
    } else {
        setScaleX(1);
        setScaleY(1);
        // Uses the fixed WIDTH, not the measured width, so content reaching past the frame does
        // not move the window. A 1000 x 600 game area gives (123, 79).
        setX((CommonNew::gameStageWidth() - WIDTH) / 2);
        setY((CommonNew::gameStageHeight() - HEIGHT) / 2);
    }
    // Drops the fraction: an x of 123.5 is recorded as 123, while the window itself stays at
    // 123.5.
    setInitPosition(static_cast<std::int32_t>(x()), static_cast<std::int32_t>(y()));
}

rt::Ref<rt::Point> SingleWindow::closeBtnPoint() const {
    // A point 10 px left of the button's x and halfway down it, turned from window into global
    // coordinates. A button at (700, 10) that is 20 high gives (690, 20) before the conversion.
    return rt::make<rt::Point>(localToGlobal(rt::Point(_closeBtn->x() - 10, _closeBtn->y() + _closeBtn->height() / 2)));
}

void SingleWindow::npcVisible(bool value) { _npcContainer->setVisible(AppConfig::isApp() ? false : value); }

void SingleWindow::click_closeBtn(rt::MouseEvent*) {
    common::Common::ui()->closeWindow(self<rt::DisplayObject>());
}

void SingleWindow::startup() {
    Module::startup();
    addChild(_closeBtn);  // above the window's content, which the window added after it
    // Sets the height again on each showing, from the line count the text has by then.
    centerInfoTextField();
    if (!_npcName.isEmpty() && !AppConfig::isApp()) _npcContainer->loadElement(utils::ImgUrlUtil::getWindowNPC(_npcName));
}

void SingleWindow::reset() {
    Module::reset();
    _npcContainer->stop();
}

void SingleWindow::setInfoTextField(const rt::String& info) {
    if (AppConfig::isApp()) return;
    _infoTextField->setHtmlText(info);
    // Hidden until the timer has set the new y; otherwise the new text would show for a moment at
    // the height chosen for the old line count.
    _infoTextField->setVisible(false);
    _timers.after(100, this, [this] {
        _infoTextField->setVisible(true);
        centerInfoTextField();
    });
}

void SingleWindow::centerInfoTextField() {
    const std::int32_t lines = _infoTextField->numLines();
    // The last case takes every count other than 1 and 2, so an empty count of 0 lands on the
    // third height, as 3 or more lines do.
    _infoTextField->setY(lines == 1 ? _infoTextLine1Y : lines == 2 ? _infoTextLine2Y : _infoTextLine3Y);
}

}  // namespace game::module
