#include "game/module/gameUI/worldActivity/activity/Fatigue.h"

#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/module/gameUI/FCMView.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(Fatigue, "game.module.gameUI.worldActivity.activity.Fatigue") { c.constructible(); }

Fatigue::Fatigue() : _tip(rt::make<FCMToolTip>()) {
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
    if (const auto& main = model::MainModelLocator::getInstance()->main)
        _fcmBinding = utils::bind::BindUtils::bindSetter([this](const rt::Value& v) { onFcm(v); }, main, u"fcm", false);
}

Fatigue::~Fatigue() {
    if (_fcmBinding) _fcmBinding->clear();
}

void Fatigue::onFcm(const rt::Value& value) {
    const auto state = value.as<vo::main::FCMVO>();
    if (state && state->notify) FCMView::showPanel();
    else FCMView::close();
}

void Fatigue::overHandler(rt::MouseEvent&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (const auto state = main ? main->fcm() : nullptr) _tip->setData(state);
}

void Fatigue::outHandler(rt::MouseEvent&) { _tip->removeEvent(); }

void Fatigue::clickHandler(rt::MouseEvent&) { FCMView::showPanel(); }

}  // namespace game::module::gameUI::worldActivity::activity
