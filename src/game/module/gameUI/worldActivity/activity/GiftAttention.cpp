/*
 * Runs a chain of delayed calls on one clip: showDelay waits, showMovie plays and schedules the
 * end, and onCompleteFun asks the condition before going back to showDelay. Each callback drops
 * its own handle before it continues, so pending() counts only calls still to come. The clip and
 * lengths are read as each step starts, so a target has to be set before the chain is begun.
 */
#include "game/module/gameUI/worldActivity/activity/GiftAttention.h"

#include "game/common/AppConfig.h"
#include "game/ui/Layout.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::worldActivity::activity {

namespace {
// A wait of 0 s would run the next step inside the call that asks for it, and a loop with both
// lengths 0 would never return: each wait is at least this long.
constexpr double kShortestWait = 0.05;
double wait(std::uint32_t seconds) { return seconds > 0 ? seconds : kShortestWait; }

// Clearing the handle after the kill matters because pending() tests the handles themselves.
void killCall(rt::tween::Held<rt::tween::TweenLite>& call) {
    call.kill();
    call = nullptr;
}
}  // namespace

GiftAttention::GiftAttention(std::function<bool()> again) : _again(std::move(again)) {}

namespace {
// A missing or negative length reads as 0 seconds.
std::uint32_t seconds(const ui::Layout& config, const char16_t* name) {
    const std::int32_t v = config.integer(name);
    return v > 0 ? static_cast<std::uint32_t>(v) : 0U;
}
}  // namespace

void GiftAttention::setTarget(const rt::Ref<rt::MovieClip>& clip, const ui::Layout& config) {
    setTarget(clip, seconds(config, u"showDelay"), seconds(config, u"delay"));
}

void GiftAttention::setPulse(const rt::Ref<rt::MovieClip>& clip, const ui::Layout& config, std::function<void()> onPlay,
                             std::function<void()> onEnd) {
    // _pulse is not reset anywhere, so a later plain setTarget swaps the clip and two lengths but
    // keeps the pulse behaviour.
    setTarget(clip, config);
    _pulse = true;
    _delay2 = seconds(config, u"delay2");
    _onPlay = std::move(onPlay);
    _onEnd = std::move(onEnd);
}

void GiftAttention::setTarget(const rt::Ref<rt::MovieClip>& clip, std::uint32_t showDelaySeconds,
                              std::uint32_t delaySeconds) {
    _clip = clip;
    _showDelay = showDelaySeconds;
    _delay = delaySeconds;
}

void GiftAttention::showDelay() {
    if (common::AppConfig::isApp()) return;
    killCall(_tweenMax1);
    _tweenMax1 = rt::tween::TweenMax::delayedCall(wait(_showDelay), [this] {
        _tweenMax1 = nullptr;
        showMovie();
    });
}

void GiftAttention::showMovie() {
    if (_pulse) {
        // An empty condition counts as no. The refusal schedules nothing, so the chain rests until
        // showDelay or showMovie is called again.
        if (!(_again && _again())) {
            if (_clip) {
                _clip->setVisible(false);
                _clip->gotoAndStop(rt::Value(1));
            }
            return;
        }
        if (_onPlay) _onPlay();
        if (_clip) _clip->setVisible(true);
        killCall(_tweenMax2);
        // Both waits count from the start of the pass: with delay2 = 2 and delay = 5 the clip
        // hides after 2 s and the condition is asked after 5 s.
        _tweenMax2 = rt::tween::TweenMax::delayedCall(wait(_delay2), [this] {
            _tweenMax2 = nullptr;
            hideMovie();
        });
    }
    if (_clip) _clip->gotoAndPlay(rt::Value(2));
    killCall(_tweenMax);
    _tweenMax = rt::tween::TweenMax::delayedCall(wait(_delay), [this] {
        _tweenMax = nullptr;
        onCompleteFun();
    });
}

void GiftAttention::hideMovie() {
    if (_clip) _clip->setVisible(false);
    if (_onEnd) _onEnd();
}

void GiftAttention::onCompleteFun() {
    // A pulse asks the condition again when the next pass starts, since it may change during the
    // wait.
    if (_again && _again()) showDelay();
}

void GiftAttention::cancel() {
    // Only the calls go: a clip in mid-pass keeps its visibility and frame, and onEnd is not run.
    killCall(_tweenMax);
    killCall(_tweenMax1);
    killCall(_tweenMax2);
}

bool GiftAttention::pending() const { return _tweenMax || _tweenMax1 || _tweenMax2; }

}  // namespace game::module::gameUI::worldActivity::activity
