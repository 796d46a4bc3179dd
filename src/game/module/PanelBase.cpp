/*
 * Carries a panel through opening, refusing outside clicks and closing, while keeping the main
 * state's current-window record in step. show remembers the window it replaces and writes its own
 * record; click_closeBtn puts the remembered one back before the hide movie starts, since hide
 * forgets it. Between startup and reset or close, a click on the shared modal layer swaps the
 * panel for a blinking snapshot, and tweenComplete swaps it back. The close button must exist
 * before listen is called.
 */
#include "game/module/PanelBase.h"

#include "assets/Symbols.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/Glow.h"
#include "game/utils/Log.h"
#include "game/utils/MyDrawUtil.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"

namespace game::module {

RT_DEFINE_CLASS(PanelBase, "game.module.PanelBase") {
    c.implements<IPanel>().accessor(u"panelName", static_cast<rt::String (PanelBase::*)() const>(&PanelBase::panelName),
                                    static_cast<void (PanelBase::*)(const rt::String&)>(&PanelBase::panelName));
}

using common::Common;
using common::CommonNew;
using rt::tween::TweenMax;

namespace {

// Without withType the record has no type field at all, and the type argument is ignored.
rt::Value record(std::int32_t type, const rt::Value& instance, const rt::String& panelName, bool withType = true) {
    auto r = rt::make<rt::DynObject>();
    if (withType) r->set(u"type", rt::Value(type));
    r->set(u"instance", instance);
    r->set(u"panelName", rt::Value(panelName));
    return rt::Value(r);
}

// A value that is not a record gives an empty name, so callers can compare names without a null
// test.
rt::String panelNameOf(const rt::Value& r) {
    auto o = r.as<rt::DynObject>();
    return o ? rt::toString(o->get(u"panelName")) : rt::String();
}

}  // namespace

// The sizes lose their fraction: 317.9 becomes 317.
PanelBase::PanelBase(double width, double height)
    : initWidth(static_cast<std::uint32_t>(width)), initHeight(static_cast<std::uint32_t>(height)) {}

// The panel's moves stop, and its picture leaves the layer it was shown on.
PanelBase::~PanelBase() {
    if (_showSp)
        if (auto p = _showSp->parent()) p->removeChild(_showSp);
}

void PanelBase::listen() {
    _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &PanelBase::onCloseClick);
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

void PanelBase::cannotMake(const rt::ClassInfo& panel, const std::exception& e) {
    // A layout or skin error leaves the opener (a reply's error handling, a click) running.
    utils::Log::print(panel.name(), u"the panel cannot be made:", rt::String::fromUtf8(e.what()));
}

void PanelBase::centreOnce() {
    Common::ui()->centerToStage(self<rt::DisplayObject>());
}

// open calls this after setValue, so a panel of layer Own must already have been placed by then.
void PanelBase::addToLayer() {
    switch (panelLayer()) {
        case PanelLayer::Own: break;
        case PanelLayer::View3: Common::ui()->addToView3Layer(self<rt::DisplayObject>()); break;
        case PanelLayer::Top: Common::ui()->addToTopLayer(self<rt::DisplayObject>()); break;
    }
}

rt::Ref<rt::DisplayObject> PanelBase::transparency() const { return Common::ui()->panelModalTransparency(); }

// The point lies 10 to the left of the button's x, halfway down it, in stage coordinates. A button
// at (500, 20) with height 30 gives the local point (490, 35) before conversion.
rt::Ref<rt::Point> PanelBase::closeBtnPoint() const {
    return rt::make<rt::Point>(localToGlobal(rt::Point(_closeBtn->x() - 10, _closeBtn->y() + _closeBtn->height() / 2)));
}

rt::String PanelBase::title() const {
    auto field = _topTitle ? assets::Symbols::child<rt::TextField>(_topTitle, _titleName) : nullptr;
    return field ? field->text() : rt::String(u"");
}

// Goes through the virtual click_closeBtn, so a panel that overrides it also handles the button's
// clicks.
void PanelBase::onCloseClick(rt::MouseEvent& e) { click_closeBtn(&e); }

void PanelBase::dimGame() {
    const auto& ui = Common::ui();
    auto modal = ui->panelModalTransparency();
    // A duration of 0 applies the dimming at once instead of fading it in.
    TweenMax::to(modal, 0, {{u"autoAlpha", 0.7}});
    ui->addToView3Layer(modal);
    ui->addToView3LayerAt(modal, 0);
}

void PanelBase::show() {
    beforeShow();
    // Registered before Module::show, so that an effect ending within that call is still noticed.
    _listeners.on(*this, display::GameSprite::SHOW_EFFECTS_COMPLETE, this, &PanelBase::showEffectsDone);
    Module::show();
    const auto mainVo = mainVO();
    if (!mainVo) return;
    const rt::Value me(rt::Ref<rt::Object>(self<rt::Object>()));
    // A panel shown again while it is current finds its own name here and keeps the old window it
    // already has. If Bag is current when Shop opens, Shop remembers Bag's instance, name and
    // type.
    if (auto now = mainVo->nowWindow().as<rt::DynObject>(); now && panelNameOf(mainVo->nowWindow()) != _panelName) {
        rememberOldWindow(now->get(u"instance"), mainVo->nowPanelName(), now->get(u"type"));
        if (mainVo->nowPanelName() != _panelName) {
            mainVo->nowPanelName(_panelName);
            mainVo->nowWindow(record(0, me, _panelName, false));
        }
    }
    if (_oldWindow.isNullish()) mainVo->nowWindow(rt::null);
    mainVo->nowPanelName(_panelName);
    mainVo->nowWindow(record(2, me, _panelName));
}

void PanelBase::showEffectsDone(rt::Event&) {
    // Removed before the hook runs, so each show reports its end once; the next show registers it
    // again.
    _listeners.off(*this, display::GameSprite::SHOW_EFFECTS_COMPLETE, this, &PanelBase::showEffectsDone);
    onShowEffectsComplete();
}

void PanelBase::hide() {
    Module::hide();
    // A hidden panel has nothing to return to; the next show remembers afresh.
    rememberOldWindow(rt::null, rt::String(), rt::null, false);
}

// Windows open over one another in any order and may name each other as their old window, and a
// window binds to the main state: a strong reference here would let two open windows, or a
// window and the state, keep each other alive for good. The old window is held weakly.
void PanelBase::rememberOldWindow(const rt::Value& instance, const rt::String& panelName, const rt::Value& type,
                                  bool keep) {
    _oldInstance.reset();
    _oldHasInstance = false;
    if (!keep) {
        _oldWindow = rt::null;
        return;
    }
    if (auto object = instance.as<rt::Object>()) {
        _oldInstance = object.shared();
        // Tells a window that has since gone from a record that never held an object. oldWindow
        // gives null for the first and the stored record for the second.
        _oldHasInstance = true;
    }
    // An object instance is left out of the stored record, which would otherwise hold it strongly;
    // any other value stays in it.
    _oldWindow = record(0, _oldHasInstance ? rt::Value(rt::null) : instance, panelName, false);
    _oldWindow.as<rt::DynObject>()->set(u"type", type);
}

rt::Value PanelBase::oldWindow() const {
    const auto kept = _oldWindow.as<rt::DynObject>();
    if (!kept) return rt::null;
    if (!_oldHasInstance) return _oldWindow;
    rt::Ref<rt::Object> instance(_oldInstance.lock());
    if (!instance) return rt::null;
    // A new record is built on each call, with a strong reference to the window. A caller that
    // stores the result keeps that window alive, so it should not go back into this panel.
    auto r = rt::make<rt::DynObject>();
    r->set(u"instance", rt::Value(instance));
    r->set(u"panelName", kept->get(u"panelName"));
    r->set(u"type", kept->get(u"type"));
    return rt::Value(r);
}

void PanelBase::startup() {
    Module::startup();
    // The quiet manager before the game's has no dimming layer.
    if (const auto modal = Common::ui()->panelModalTransparency())
        _modalListeners.on(*modal, rt::MouseEvent::CLICK, this, &PanelBase::transparencyMouseClickHandler);
}

void PanelBase::stopModalClicks() { _modalListeners.clear(); }

void PanelBase::reset() {
    stopModalClicks();
    if (auto modal = transparency()) modal->setVisible(false);
}

bool PanelBase::isBlinking() const { return _blinking; }

void PanelBase::click_closeBtn(rt::MouseEvent*) {
    // Finishing the blink runs tweenComplete, which takes the snapshot away and makes the panel
    // visible before it hides.
    if (isBlinking()) _tween->complete();
    stopModalClicks();
    const auto& ui = Common::ui();
    ui->hideGuide();
    const auto mainVo = mainVO();
    // Only the current window may change the record: if Shop closes while Bag is current, Bag's
    // record stays.
    if (mainVo && !mainVo->nowWindow().isNullish() && mainVo->nowPanelName() == _panelName) {
        // An old record under this panel's own name is not restored, as the closing panel would
        // then become current again.
        if (const rt::Value old = oldWindow(); !old.isNullish() && panelNameOf(old) != _panelName) {
            mainVo->nowWindow(old);
            mainVo->nowPanelName(panelNameOf(old));
        } else {
            mainVo->nowWindow(rt::null);
            mainVo->nowPanelName(rt::String());
        }
    }
    hideMovie();
    // Keyboard focus must not stay on a field of the closed panel.
    if (auto stage = ui->stage()) stage->setFocus(nullptr);
}

void PanelBase::transparencyMouseClickHandler(rt::MouseEvent&) {
    if (isBlinking()) _tween->complete();
    if (_showSp)
        if (auto p = _showSp->parent()) p->removeChild(_showSp);
    // Taken while the panel is still visible; the panel is hidden only after its copy is in place.
    _showSp = utils::MyDrawUtil::getBitmapSprite(self<rt::DisplayObject>());
    _showSp->setName(u"showSp");
    _showSp->setX(x());
    _showSp->setY(y());
    _showSp->setScaleX(appScale);
    _showSp->setScaleY(appScale);
    addSnapshot(_showSp);
    // Calls the Sprite version directly, past any override of setVisible in the classes between.
    rt::Sprite::setVisible(false);
    _blinking = true;
    // A repeat of 5 makes six legs, an even number, so the yoyo ends where it began: from x 100 it
    // goes to 101 and back three times.
    _tween = TweenMax::to(_showSp, 0.2,
                          {{u"glowFilter", rt::Value(utils::glow::blinkVars())},
                           {u"x", x() + 1},
                           {u"y", y() + 1},
                           {u"yoyo", true},
                           {u"repeat", 5},
                           {u"ease", rt::tween::Linear::easeNone},
                           {u"onComplete", rt::tween::Callback([this] { tweenComplete(); })}});
}

void PanelBase::tweenComplete() {
    _blinking = false;
    if (!_showSp) return;
    if (auto p = _showSp->parent()) {
        p->removeChild(_showSp);
        rt::Sprite::setVisible(true);
    }
}

void PanelBase::restLater() {
    // Each new placement restarts the wait, so of two within 0.5 s only the later one is recorded.
    _restTween.kill();
    _restTween = TweenMax::delayedCall(0.5, rt::tween::Callback([this] { setHandlerDelay(); }));
}

// The casts drop the fraction toward zero: 120.8 is stored as 120 and -3.5 as -3.
void PanelBase::setHandlerDelay() { setInitPosition(static_cast<std::int32_t>(x()), static_cast<std::int32_t>(y())); }

}  // namespace game::module
