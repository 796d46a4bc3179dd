#pragma once
// The HUD column's harbour-boss icon: while the boss lives and its time runs (in the home
// harbour or the main city, with the harbour-boss feature shown) it shows the boss's life line
// and the time left that the boss widget announces each second ("bossCDUpdate" on "main"), red
// below ten minutes; the hover glows and shows the boss harbour's tip, a click opens the sea
// chart toward the boss harbour (nothing when the fleet lies there, the tip "2501018" once the
// boss is over).
//
// Layout: GameUI.xml "bossActivity" (activity, titleText).
//
// Lifetime: show attaches its mouse and "bossCDUpdate" listeners once however often it runs;
// hide lets go of "bossCDUpdate"; everything goes with the icon.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossActivity : public rt::Sprite {
    RT_CLASS(BossActivity, rt::Sprite)
public:
    // At or above this many milliseconds left the time is green, below it red.
    static constexpr double WARNING_MS = 600000;

    BossActivity();

    void show();
    void hide();

    rt::Ref<rt::MovieClip> activity;
    rt::Ref<display::GameTextField> titleText;
    double timeLeft() const { return _timeLeft; }

private:
    void onTimeUpdate(rt::Event& e);
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);

    rt::Ref<vo::boss::BossBattleVO> _vo;
    double _timeLeft = 0;
    rt::Connections _mouse;      // on activity, attached again by every show
    rt::Connections _listeners;  // "bossCDUpdate" while shown; the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss
