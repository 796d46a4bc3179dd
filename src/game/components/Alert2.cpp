/*
 * Keeps one question box that is built once and refilled for later requests. show builds it on
 * first use, asks the auto-buy setting, and either answers at once or puts the filled box on the
 * top layer. build makes the lasting children and ends in apply, which a reused box runs on its
 * own, so what changes with a request belongs in apply. A row button or Enter passes through
 * alertParts to the stored handler and then to clear, which takes the box off the layer but leaves
 * it built.
 */
#include "game/components/Alert2.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/AlertParts.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"

namespace game::components {

RT_DEFINE_CLASS(Alert2, "game.components.Alert2") {}

using common::Common;
using common::CommonNew;
using events::core::CloseEvent;

namespace {

// The auto-buy setting of the current request.
struct Alert2Request {
    rt::String key = u"", type = u"";
};

Alert2Request& state() {
    return *rt::Singletons::instance<Alert2Request>([] { return rt::make<Alert2Request>(); });
}

}  // namespace

rt::String& Alert2::_key() { return state().key; }
rt::String& Alert2::_type() { return state().type; }

rt::Ref<Alert2> Alert2::show(const rt::String& text, Flags flags, CloseHandler closeHandler, bool,
                             std::int32_t defaultButtonFlag, const rt::String& styleName, const rt::String& title,
                             const rt::String& key, const rt::String& type) {
    // Asked before getInstance, which would make the box and hide whether this request is the
    // first.
    const bool made = !exists();
    auto keep = getInstance();
    if (made) {
        try {
            keep->build(text, flags, closeHandler, defaultButtonFlag, styleName, title, key, type);
        } catch (...) {
            rt::Singletons::drop<Alert2>();  // a box that could not be built is not kept
            throw;
        }
        alertParts::dragWith(keep->_bg, keep);
        // Centred by its background, as Alert is (scaled and placed on the screen in the app
        // build): centring its measured size again by the tip scale would put an app build's
        // box, already scaled, off the screen's top left.
        alertParts::centre(keep, *keep->_bg);
    }
    // Checked after the build, so even a first request that is answered automatically returns a
    // finished box. A reused box keeps the earlier request's contents, key and type in that case.
    const bool automatic = module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(key, type);
    if (automatic) {
        // The handler runs before show returns, so it cannot count on the caller already holding
        // the returned box.
        alertParts::answer(closeHandler, rt::Value(OK()));
        return keep;
    }
    // A reused box answers this request, not the one that built it.
    if (!made)
        keep->apply(text, flags ? std::move(*flags) : std::vector<rt::String>{OK()}, std::move(closeHandler),
                    defaultButtonFlag, styleName, title);
    _key() = key;
    _type() = type;
    if (const auto& ui = Common::ui()) ui->addToTopLayer(keep);
    // Qualified because the static show of this class hides the inherited one.
    keep->GameSprite::show();
    keep->isShowCheckBox->setSelected(false);
    return keep;
}

// The order matters: children stack as they are added, drawPanelBody measures the box before the
// text is in it, and apply needs the background, both text fields and the button row to exist. An
// unknown style throws before a child is added.
void Alert2::build(const rt::String& text, Flags flags, CloseHandler handler, std::int32_t defaultButtonFlag,
                   const rt::String& styleName, const rt::String& title, const rt::String& key, const rt::String& type) {
    setName(u"alert2");
    _key() = key;
    _type() = type;
    _style = alertParts::style(styleName, u"Alert2");

    _transparency = rt::make<ModalTransparency>();
    _bg = alertParts::addBackdropAndBackground(*this, _style, _transparency);
    drawPanelBody();

    _text = alertParts::messageField(_style);
    addChild(_text);
    _title = rt::make<display::GameTextField>(0, false, false, u"none");
    _title->setName(u"title");
    utils::Initialization::initObject(_title, alertParts::key(_style, u"title"));
    // A label over the drag strip: the strip takes the press.
    _title->setMouseEnabled(false);
    addChild(_title);

    isShowCheckBox = rt::make<CheckBox>(CommonNew::config()->getStyle(u"checkBox1"), u"", -1);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"alert").place(isShowCheckBox, u"isShowCheckBox", *this);
    isShowCheckBox->setLabel(common::lang(u"040137"));

    _closeBtn = alertParts::closeButton(_style);
    if (_closeBtn) {
        addChild(_closeBtn);
        _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &Alert2::click_closeBtn);
    }
    _flagCont = rt::make<rt::Sprite>();
    _flagCont->setName(u"flagCont");
    addChild(_flagCont);

    apply(text, flags ? std::move(*flags) : std::vector<rt::String>{OK()}, std::move(handler), defaultButtonFlag,
          styleName, title);
    _listeners.on(*this, rt::KeyboardEvent::KEY_DOWN, this, &Alert2::keyDownHandler);
    // show centres the box just once, after building it; later stage sizes reach it through this
    // listener, also while it is hidden.
    _listeners.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &Alert2::initPositionResize);
}

// Cuts a piece from the skin's top left without stretching it, 10 narrower than the box. A box
// over 304 high gets a piece 262 high, a lower one its own height less 42: 200 gives 158, and at
// 304 both rules agree on 262. At 42 or less no panel body is made.
void Alert2::drawPanelBody() {
    auto source = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"mainUI.view.AllPanelBg"));
    const auto w = static_cast<std::int32_t>(width()) - 10;
    const auto h = static_cast<std::int32_t>(height());
    if (!source || w < 1 || source->width() < 1 || source->height() < 1) return;
    source->setCacheAsBitmap(true);
    auto drawn = rt::make<rt::BitmapData>(static_cast<std::int32_t>(source->width()),
                                          static_cast<std::int32_t>(source->height()), true, 0xFFFFFFFF);
    drawn->draw(*source);
    rt::Ref<rt::BitmapData> body;
    if (h > 304) {
        body = rt::make<rt::BitmapData>(w, 262, true, 0);
        body->copyPixels(*drawn, rt::Rectangle(0, 0, w, 262), rt::Point(0, 0));
    } else if (h - 42 >= 1) {
        body = rt::make<rt::BitmapData>(w, h - 42, false, 0);
        body->copyPixels(*drawn, rt::Rectangle(0, 0, w, h - 42), rt::Point(0, 0));
    }
    if (!body) return;
    _panelBody = rt::make<rt::Bitmap>(body, u"auto", false);
    _panelBody->setName(u"panelBody");
    _panelBody->setX(5);
    _panelBody->setY(34);
    addChild(_panelBody);
}

void Alert2::apply(const rt::String& text, std::vector<rt::String> flags, CloseHandler handler,
                   std::int32_t defaultButtonFlag, const rt::String& styleName, const rt::String& title) {
    // Looked up first because it throws on an unknown style, which leaves a reused box's contents
    // untouched. The new style decides the button row and flagY; the background, close cross and
    // text fields keep the look build gave them.
    _style = alertParts::style(styleName, u"Alert2");
    _title->setText(title.isEmpty() ? common::lang(u"040132") : title);
    alertParts::setMessage(*_text, text, true);
    _flags = std::move(flags);
    _defaultButtonFlag = defaultButtonFlag;
    closeHandler = std::move(handler);
    alertParts::fillButtons(*_flagCont, _flags, _style, OK(), [this](Button& btn) {
        _listeners.on(btn, rt::MouseEvent::CLICK, this, &Alert2::mouseClickHandler);
    });
    // Centred with a shift of 12.5 to the right, then cut to a whole number: a background of 400
    // and a row of 180 give (400 - 180 + 25) / 2 = 122.5, so x is 122.
    _flagCont->setX(std::trunc((_bg->width() - _flagCont->width() + 25) / 2));
    _flagCont->setY(rt::toNumber(alertParts::key(_style, u"flagY")));
}

void Alert2::initPositionResize(rt::Event&) { alertParts::centre(self<rt::Sprite>(), *_bg); }

// Takes the keyboard focus so that key presses reach the box's KEY_DOWN listener and Enter can
// answer.
void Alert2::startup() {
    GameSprite::startup();
    if (auto s = stage()) s->setFocus(self<rt::InteractiveObject>());
}

// Compares the code kept in detail, not the display name such as "btn0". Standard codes are
// translated texts, so name must match the text the row was filled with.
rt::Ref<Button> Alert2::getButtonByName(const rt::String& name) const {
    for (std::int32_t i = 0; i < _flagCont->numChildren(); ++i) {
        auto btn = rt::as<Button>(_flagCont->getChildAt(i));
        if (btn && rt::toString(btn->detail) == name) return btn;
    }
    return nullptr;
}

void Alert2::mouseClickHandler(rt::MouseEvent& e) { alertParts::answerClick(*this, e); }

void Alert2::keyDownHandler(rt::KeyboardEvent& e) { alertParts::answerEnter(*this, e.keyCode, _defaultButtonFlag); }

void Alert2::clear() {
    if (const auto& ui = Common::ui()) ui->removeToTopLayer(self<rt::Sprite>());
}

// Closes without calling closeHandler, so the caller gets no answer. resetLabel also undoes any
// relabelling of this class's standard codes.
void Alert2::click_closeBtn(rt::MouseEvent&) {
    auto keep = self<Alert2>();
    resetLabel();
    if (const auto& ui = Common::ui()) ui->removeToTopLayer(self<rt::Sprite>());
}

}  // namespace game::components
