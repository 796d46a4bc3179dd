#pragma once
// The fatigue indicator of the world-activity column: a button ("fcmBtn", the symbol
// "gameUI.view.FCMbtn") whose pointer-over shows the play-time tip of the held state and whose
// click opens the anti-addiction form. Bound to MainVO.fcm: a new state that asks for the form
// (notify) opens it, any other (a null state too, which also forgets the held one) closes it.
// Bound to MainVO.role: a verified role hides the indicator, any other shows it, and either lays
// the column out again. The bindings go with the indicator. Caption: "040305" (layout "fatigue",
// text titleText, when the HUD layout has it).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::activity {

class Fatigue : public rt::Sprite {
    RT_CLASS(Fatigue, rt::Sprite)
public:
    Fatigue();

    const rt::Ref<rt::DisplayObject>& fcmBtn() const { return _fcmBtn; }
    const rt::Ref<FCMToolTip>& tip() const { return _tip; }
    rt::Ref<display::GameTextField> titleText;

    void show();
    void hide();

private:
    void onFcm(const rt::Value& value);
    void onRole(const rt::Value& value);
    void overHandler(rt::MouseEvent& e);
    void outHandler(rt::MouseEvent& e);
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<rt::DisplayObject> _fcmBtn;
    rt::Ref<FCMToolTip> _tip;
    rt::Ref<vo::main::FCMVO> _FCMVO;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // last: goes first
};

}  // namespace game::module::gameUI::worldActivity::activity
