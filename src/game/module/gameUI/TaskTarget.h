#pragma once
// The HUD line of the current game target: a title tab ("110220") and beside it the target's
// text on a background that stretches to it. "GAME_TARGET_UPDATE" on "main" carries the text: an
// empty one hides the line, another one is taken over while the line may show and makes the
// line glow (3 s of yellow pulses, then a fade; a one-shot timer clears the glow 3 s after the
// update whatever runs then). The title (and in the app build the background) opens the game
// target list. The role panel calls show / hide as the HUD changes: show hides the line below
// level 19 and shows it outside the app build and on the app's pads.
//
// The "main" listener and the glow timer live while the line is on the stage; both and the
// glow tweens go with it.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI {

class TaskTarget : public rt::Sprite {
    RT_CLASS(TaskTarget, rt::Sprite)
public:
    TaskTarget();

    void show();
    void hide();

    rt::Ref<display::GameTextField> oderText;
    const rt::Ref<rt::Sprite>& bg() const { return _bg; }
    const rt::Ref<rt::MovieClip>& title() const { return _title; }
    // Whether a glow tween of the line runs.
    bool isGlowing() const;

private:
    void listenMain();
    void onStage(rt::Event& e);
    void onGameTargetUpdate(mvc::control::MvcEvent& e);
    void taskListHandler(rt::MouseEvent& e);
    void titleOverHandler(rt::MouseEvent& e);
    void titleOutHandler(rt::MouseEvent& e);
    void onTweenComplete();
    void clearGlowFilter();
    void glow(double alpha, double duration, int repeat, bool complete);
    void stopGlow();

    rt::Ref<rt::Sprite> _bg;
    rt::Ref<rt::MovieClip> _title;
    rt::tween::Held<> _glowTween;
    bool _listening = false;
    rt::Timers _timers;
    rt::Connections _mainListeners;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI
