#pragma once
// The attention animation of the gift icons of the activity column: after a wait (the icon's
// config "showDelay", seconds) the picture plays once from frame 2 for "delay" seconds; then
// the icon's condition decides whether another pass follows. Nothing runs in the app build.
//
//   GiftAttention _attention{[this] { return dueNow(); }};
//   _attention.setTarget(gift, layout.entry(u"config"));
//   _attention.showDelay();            // pending calls are the icon's: they go with it
//
// The pending delayed calls are killed when a new pass is asked for and when the owner goes.
//
// The assistant icon's pulse is the same chain with a third call: setPulse makes a pass play only
// while the condition holds (else the clip hides and stops on frame 1), calls onPlay as it
// starts and onEnd "delay2" seconds later (the still picture again).
#include <cstdint>
#include <functional>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI::worldActivity::activity {

class GiftAttention {
public:
    explicit GiftAttention(std::function<bool()> again);
    GiftAttention(const GiftAttention&) = delete;
    GiftAttention& operator=(const GiftAttention&) = delete;

    // The clip played and the lengths of the icon's config node ("showDelay", "delay").
    void setTarget(const rt::Ref<rt::MovieClip>& clip, const ui::Layout& config);
    void setTarget(const rt::Ref<rt::MovieClip>& clip, std::uint32_t showDelaySeconds, std::uint32_t delaySeconds);

    // The pulse form: lengths "showDelay", "delay2", "delay" of the config node.
    void setPulse(const rt::Ref<rt::MovieClip>& clip, const ui::Layout& config, std::function<void()> onPlay,
                  std::function<void()> onEnd);

    void showDelay();
    void showMovie();
    void hideMovie();
    void onCompleteFun();
    // Kills the pending calls.
    void cancel();
    bool pending() const;

private:
    std::function<bool()> _again;
    rt::Ref<rt::MovieClip> _clip;
    std::uint32_t _showDelay = 0;
    std::uint32_t _delay = 0;
    bool _pulse = false;
    std::uint32_t _delay2 = 0;
    std::function<void()> _onPlay;
    std::function<void()> _onEnd;
    rt::tween::Held<rt::tween::TweenLite> _tweenMax2;  // ends the picture of a pulse
    rt::tween::Held<rt::tween::TweenLite> _tweenMax;   // ends a pass
    rt::tween::Held<rt::tween::TweenLite> _tweenMax1;  // starts a pass
};

}  // namespace game::module::gameUI::worldActivity::activity
