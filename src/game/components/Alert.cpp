/*
 * Builds a message box from a style, puts it on the top layer and turns clicks, Enter and message
 * links into an answer or a close. The constructor assembles the parts, then open places the box
 * and follows stage resizes; startup takes the focus and arms the backdrop, and reset releases
 * both the backdrop and the resize listeners. A backdrop click lends the backdrop to another layer
 * and swaps the box for a shaking snapshot until tweenComplete puts everything back. Button and
 * key handling is delegated to alertParts.
 */
#include "game/components/Alert.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/AlertParts.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/vip/StoredPanel.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/MyDrawUtil.h"
#include "game/vo/skills/SkillVO.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "rt/DynObject.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::components {

RT_DEFINE_CLASS(Alert, "game.components.Alert") {}

using common::Common;
using common::CommonNew;
using events::core::CloseEvent;

namespace {

// The skill of that id in the static skill table (null when it is not there).
rt::Ref<vo::skills::SkillVO> skill(std::uint32_t id) {
    // A table that is absent also gives null, so callers pass the result on without knowing which
    // lookup failed.
    auto table = common::StaticData::getInstance()->skillsStaticData();
    return table ? table->getValueByKey(rt::Value(static_cast<double>(id))).as<vo::skills::SkillVO>() : nullptr;
}

}  // namespace

rt::Ref<Alert> Alert::show(const rt::String& text, Flags flags, CloseHandler closeHandler, bool modal,
                           std::int32_t defaultButtonFlag, const rt::String& styleName, const rt::String& title) {
    auto alert = rt::make<Alert>(text, std::move(flags), std::move(closeHandler), modal, defaultButtonFlag, styleName, title);
    alert->open();
    return alert;
}

Alert::Alert(const rt::String& text, Flags flags, CloseHandler handler, bool, std::int32_t defaultButtonFlag,
             const rt::String& styleName, const rt::String& title) {
    setName(u"alert");
    _message = text;
    _styleName = styleName;
    _style = alertParts::style(styleName, u"Alert");
    // Only an absent list falls back to a single OK button; a list that is given but empty is kept
    // as it is.
    std::vector<rt::String> codes = flags ? std::move(*flags) : std::vector<rt::String>{OK()};

    _transparency = rt::make<ModalTransparency>();
    _bg = alertParts::addBackdropAndBackground(*this, _style, _transparency);
    _text = alertParts::messageField(_style);
    addChild(_text);

    _topTitle = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"font.panel.Title"));
    if (_topTitle) {
        _topTitle->setName(u"topTitle");
        // A label over the drag strip: the strip takes the press.
        _topTitle->setMouseEnabled(false);
        _topTitle->setMouseChildren(false);
        addChild(_topTitle);
        // The cast leaves _title null when the clip has no such text field, and the title setup
        // below is then skipped.
        _title = rt::as<rt::TextField>(_topTitle->getChildByName(u"titletxt"));
    }
    _closeBtn = alertParts::closeButton(_style);
    if (_closeBtn) {
        addChild(_closeBtn);
        _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &Alert::click_closeBtn);
    }
    if (_title) {
        _title->setSelectable(false);
        _title->setText(title.isEmpty() ? common::lang(u"040132") : title);
        // Centred on the width the alert has now, before the button row is added: a width of 400
        // and a title of 100 give x 150.
        _title->setX((width() - _title->width()) / 2);
        _title->setY(6);
    }
    _flagCont = rt::make<rt::Sprite>();
    _flagCont->setName(u"flagCont");
    addChild(_flagCont);

    alertParts::setMessage(*_text, text, false);

    _flags = std::move(codes);
    _defaultButtonFlag = defaultButtonFlag;
    closeHandler = std::move(handler);
    // _flags must already be filled, since the row is built from it; the callback connects each
    // button it is handed to this alert's click handler.
    alertParts::fillButtons(*_flagCont, _flags, _style, OK(), [this](Button& btn) {
        _listeners.on(btn, rt::MouseEvent::CLICK, this, &Alert::mouseClickHandler);
    });
    // Placed after the row is filled because its width comes from the buttons. The fraction is cut
    // to keep whole pixels: a background of 401 and a row of 200 give 100, not 100.5.
    _flagCont->setX(std::trunc((_bg->width() - _flagCont->width()) / 2));
    _flagCont->setY(rt::toNumber(alertParts::key(_style, u"flagY")));

    _listeners.on(*this, rt::KeyboardEvent::KEY_DOWN, this, &Alert::keyDownHandler);
    _listeners.on(*_text, rt::TextEvent::LINK, this, &Alert::textClickHandler);
}

Alert::~Alert() {
    // The tween goes first, so it no longer drives the snapshot that is removed next.
    _tween.kill();
    // The flash's snapshot and a backdrop lent to the view-3 layer go with the alert.
    if (_showSp) {
        if (auto p = _showSp->parent()) p->removeChild(_showSp);
    }
    // Outside a flash the backdrop is the alert's own child and needs no removal here.
    if (auto p = _transparency->parent(); p && p.get() != this) p->removeChild(_transparency);
}

void Alert::open() {
    alertParts::dragWith(_bg, self<rt::Sprite>());
    if (const auto& ui = Common::ui()) ui->addToTopLayer(self<rt::Sprite>());
    initPositionResize();
    _resizeListener.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &Alert::resizeHandler);
}

void Alert::initPositionResize() {
    alertParts::centre(self<rt::Sprite>(), *_bg);
    // The backdrop covers the stage from where the alert now stands.
    _transparency->draw();
}

void Alert::resizeHandler(rt::Event&) { initPositionResize(); }

void Alert::startup() {
    GameSprite::startup();
    // Key events go to the focused object, so without this Enter would not reach keyDownHandler.
    if (auto s = stage()) s->setFocus(self<rt::InteractiveObject>());
    if (const auto& ui = Common::ui()) ui->hideGuide();
    _backdropListener.on(*_transparency, rt::MouseEvent::CLICK, this, &Alert::transparencyMouseClickHandler);
}

void Alert::reset() {
    GameSprite::reset();
    module::guide::GuideManager::getInstance()->checkData();
    _backdropListener.clear();
    _resizeListener.clear();
}

void Alert::mouseClickHandler(rt::MouseEvent& e) { alertParts::answerClick(*this, e); }

// The flag is an index into the button row: with OK and CANCEL, 0 makes Enter answer OK and 1
// makes it answer CANCEL.
void Alert::keyDownHandler(rt::KeyboardEvent& e) { alertParts::answerEnter(*this, e.keyCode, _defaultButtonFlag); }

void Alert::clear() {
    // Removal from the layer only starts the hide effect, so the key listener is dropped first and
    // Enter cannot answer while the box fades.
    _listeners.off(*this, rt::KeyboardEvent::KEY_DOWN, this, &Alert::keyDownHandler);
    if (const auto& ui = Common::ui()) ui->removeToTopLayer(self<rt::Sprite>());
}

void Alert::removeCloseEvent() {
    if (_closeBtn) _closeBtn->setVisible(false);
}

void Alert::click_closeBtn(rt::MouseEvent&) {
    // Leaving the layer may release the last outside reference; this one keeps the alert alive
    // until the handler returns.
    auto keep = self<Alert>();
    resetLabel();
    if (const auto& ui = Common::ui()) ui->removeToTopLayer(self<rt::Sprite>());
    module::guide::GuideManager::getInstance()->checkData();
    // Cleared at once instead of waiting for reset, so a backdrop click during the hide effect
    // starts no flash.
    _backdropListener.clear();
}

void Alert::transparencyMouseClickHandler(rt::MouseEvent&) {
    auto keep = self<Alert>();
    // Completing the old flash runs tweenComplete, which removes its snapshot and restores the
    // backdrop. Otherwise the assignment to _showSp below would lose track of a snapshot still on
    // the layer.
    if (_tween) _tween->complete();
    if (!Common::hasUi()) return;
    const auto& ui = Common::ui();
    // The backdrop leaves the alert before the snapshot is taken, so the picture holds the box
    // alone. On the other layer it also stays visible while the alert is hidden, and the snapshot
    // added afterwards lies above it.
    ui->addToView3Layer(_transparency);
    _showSp = utils::MyDrawUtil::getBitmapSprite(self<rt::DisplayObject>());
    _showSp->setName(u"showSp");
    _showSp->setX(x());
    _showSp->setY(y());
    ui->addToView3Layer(_showSp);
    setVisible(false);
    // Five repeats after the first run last 0.6 s in all. With yoyo the even number of runs ends
    // where it began: x 100 goes to 101 and back three times.
    _tween = rt::tween::TweenMax::to(
        _showSp, 0.1,
        {{u"glowFilter", rt::Value(utils::glow::blinkVars())},
         {u"x", x() + 1},
         {u"y", y() + 1},
         {u"yoyo", true},
         {u"repeat", 5},
         {u"ease", rt::tween::Linear::easeNone},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, &Alert::tweenComplete))}});
}

void Alert::tweenComplete() {
    _tween = nullptr;
    // Index 0 puts the backdrop beneath the background, text and buttons again; appended at the
    // end it would cover them and take their clicks.
    addChildAt(_transparency, 0);
    if (_showSp) {
        if (auto p = _showSp->parent()) p->removeChild(_showSp);
        _showSp = nullptr;
    }
    setVisible(true);
}

// The first matching code wins, and matching is by substring, so a link may carry more text around
// its code. A link that matches nothing still closes the alert.
void Alert::textClickHandler(rt::TextEvent& e) {
    auto keep = self<Alert>();
    const rt::String& link = e.text;
    const auto& ui = Common::ui();
    if (link.contains(SHOWGOVERNOR)) {
        if (ui) module::governor::showGovernor(common::WindowName::GOVERNOR_PROMOTION_TAB);
    } else if (link.contains(SHOW_FINANCIAL_SKILL)) {
        if (ui) module::skills::showSkills(common::WindowName::SKILLS_COMMANDER_TAB, skill(66));
    } else if (link.contains(SHOW_REPORT_SKILL)) {
        if (ui) module::skills::showSkills(common::WindowName::SKILLS_COMMANDER_TAB, skill(82));
    } else if (_text->currentText().contains(SHOWSTORED)) {
        if (CommonNew::language() == CommonNew::ZH_TW) {
            // The second alert opens before this one closes; its handler is empty, so either
            // button merely dismisses it.
            Alert::show(common::lang(u"2601115"), Flags{{OK(), CANCEL()}}, [](CloseEvent&) {}, true, 0, u"alert3");
        } else {
            module::vip::StoredPanel::showPanel(rt::null);
        }
    }
    clear();
}

}  // namespace game::components
