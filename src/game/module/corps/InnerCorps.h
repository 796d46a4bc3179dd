#pragma once
// The inner fort map: the sea in front of the player's fort (CorpsVO::currentFort), which
// carries the other players' ships and the own ship (put there by the scene), the fort image
// with its boss, the go-on button into the inner-defence fort and an effect layer. While shown
// it borrows the HUD's animated sea background.
//
// The boss attack: a tap on the fort image passes the checks (no prop chosen, no attack wait,
// the battle scene current, a living attackable boss), then the "corps_attack" cool-down check,
// then sends "corps/attack_boss" with attackFun as its call-back. attackFun plays the attack
// with the screen input locked: a bombard flash at the own ship, one cannon ball per rarity of
// the flagship (at least one) flying on a curve to the fort wall, an impact there, and the
// input unlocked once the impact has played. Hiding the map does not stop an attack that runs.
//
// Layout: Corps.xml "corps/innerCorps" (fortImg: frame 1 for the boss "T_0001", 2 for
// "T_0002"; gotoInnerCorps).
//
// Lifetime: follows the fort table from startup to reset; the fort image's handlers from a fort
// change with a living boss to reset; the attack's timers and the input lock go with the map
// (a map destroyed during an attack releases the lock).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::corps {

class GotoInnerCorps;

class InnerCorps : public display::GameSprite {
    RT_CLASS(InnerCorps, display::GameSprite)
public:
    InnerCorps();
    ~InnerCorps() override;

    const rt::Ref<rt::tween::TweenMax>& bossTweenMax() const { return _bossTweenMax.get(); }
    void bossTweenMax(const rt::Ref<rt::tween::TweenMax>& value);
    // Fades the fort image in or out over 1 s and shows or hides the fort bar with it.
    void setFortImgVisible(bool flag);
    // A boss record of a notice, while the inner map is shown: to the fort bar; a fallen boss
    // hides the fort image and, for the outer-defence fort, shows the go-on button.
    void updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);
    // The attack's animation (the attack command's call-back after a reply with damage).
    void attackFun();

    rt::Ref<rt::MovieClip> fortImg;
    const rt::Ref<GotoInnerCorps>& gotoInnerCorps() const { return _gotoInnerCorps; }
    // The effect layer (null until the first attack).
    const rt::Ref<rt::Sprite>& effects() const { return _effects; }
    const rt::Point& wallPoint() const { return _wallPoint; }
    // The screen input is locked by a running attack.
    bool locked() const { return _locked; }

protected:
    void reset() override;
    void startup() override;

private:
    void onFortsDataChange(const rt::Value& value);
    void attackBossHandler(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    bool checkHasBoss() const;
    void addAttackTweenMax(double delay);
    void doTargetDo();
    void setLock(bool value);
    rt::Point shipPoint() const;

    rt::Ref<utils::bind::BindUtils> _onFortsDataChangeBind;
    rt::tween::Held<> _bossTweenMax;
    rt::Ref<GotoInnerCorps> _gotoInnerCorps;
    rt::Ref<rt::Sprite> _effects;
    rt::Point _wallPoint{504, 140};
    unsigned _attackTimeOut = 0;
    rt::Timers::Id _unlockTimeOut = 0;
    bool _locked = false;
    bool _fortImgListening = false;
    rt::Connections _fortImgListeners;  // the fort image's handlers
    rt::Timers _timers;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::corps
