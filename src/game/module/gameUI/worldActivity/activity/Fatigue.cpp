/*
 * Ties a HUD button and its caption to two values of the main model. The constructor builds the
 * children and hooks the pointer events before it binds, so onRole and onFcm find the button, tip
 * and caption in place whenever they run. onRole works through show and hide, while onFcm keeps
 * the state that overHandler later hands to the tip.
 */
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/ui/Layout.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/module/gameUI/FCMView.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(Fatigue, "game.module.gameUI.worldActivity.activity.Fatigue") {
    c.constructible().var(u"titleText", &Fatigue::titleText);
}

Fatigue::Fatigue() : _tip(rt::make<FCMToolTip>()) {
    // A missing symbol is logged and replaced by an empty clip, because the code below
    // dereferences _fcmBtn without checking it.
    _fcmBtn = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"gameUI.view.FCMbtn"));
    if (!_fcmBtn) {
        utils::Log::print(u"Fatigue", u"missing symbol", u"gameUI.view.FCMbtn");
        _fcmBtn = rt::make<rt::MovieClip>();
    }
    _fcmBtn->setName(u"fcmBtn");
    if (auto sprite = rt::as<rt::Sprite>(_fcmBtn)) sprite->setButtonMode(true);
    addChild(_fcmBtn);
    _listeners.on(*_fcmBtn, rt::MouseEvent::MOUSE_OVER, this, &Fatigue::overHandler);
    _listeners.on(*_fcmBtn, rt::MouseEvent::MOUSE_OUT, this, &Fatigue::outHandler);
    _listeners.on(*_fcmBtn, rt::MouseEvent::CLICK, this, &Fatigue::clickHandler);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"fatigue");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    titleText->setText(common::lang(u"040305"));
    // Without a main model nothing is bound, and the indicator changes only through direct calls
    // of show or hide.
    if (const auto& main = model::MainModelLocator::getInstance()->main) {
        _bindings.setter(main, u"role", this, &Fatigue::onRole);
        _bindings.setter(main, u"fcm", this, &Fatigue::onFcm);
    }
}

void Fatigue::show() {
    // Visibility changes first, so the column is reviewed with the new state.
    setVisible(true);
    reviewActivityColumn();
}

void Fatigue::hide() {
    setVisible(false);
    reviewActivityColumn();
}

void Fatigue::onRole(const rt::Value& value) {
    const auto role = value.as<vo::main::RoleVO>();
    // A null role, or a value of another type, counts as unverified and shows the indicator.
    if (role && role->is_addicted_verified)
        hide();
    else
        show();
}

void Fatigue::onFcm(const rt::Value& value) {
    // Stored whatever notify says, so the tip has its data even when the form stays closed.
    _FCMVO = value.as<vo::main::FCMVO>();
    if (_FCMVO && _FCMVO->notify) FCMView::showPanel();
    else FCMView::close();
}

void Fatigue::overHandler(rt::MouseEvent&) {
    if (_FCMVO) _tip->setData(_FCMVO);
}

void Fatigue::outHandler(rt::MouseEvent&) { _tip->removeEvent(); }

void Fatigue::clickHandler(rt::MouseEvent&) { FCMView::showPanel(); }

}  // namespace game::module::gameUI::worldActivity::activity
