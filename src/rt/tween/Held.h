#pragma once
// An object's hold on one of its tweens (or delayed calls): kill() stops the tween held, and
// so does the holder's going away, so a tween whose callbacks reach into its holder never
// runs after the holder is gone, and one on the holder's parts lets them go with it.
//
//   class Banner : public rt::Sprite {
//       void slideOut() {
//           _slide.kill();  // the slide before, if any
//           _slide = TweenMax::to(_text, 0.5, {{u"y", -20}, {u"onComplete", [this] { slid(); }}});
//       }
//       rt::tween::Held<> _slide;            // a TweenMax; Held<TweenLite> for TweenLite's
//   };
//
// - Empty (nothing assigned yet, or null assigned): kill() does nothing, get() is null, the
//   handle reads as false and -> throws as a null Ref's does.
// - kill() keeps the tween held: get() still answers it (killed() true) until another is
//   assigned.
// - Assigning holds the new tween and lets the one held before run on untouched (as assigning a
//   Ref does): a holder that replaces a running tween kills it first.
// - The destructor kills the tween held at that moment, whoever else holds it.
// - It is neither copied nor moved: it belongs to one holder.
//
// The tween's class may be only declared where the holder is declared; it is complete where a
// tween is assigned (the factories' header).
#include <cstddef>
#include <type_traits>

#include "rt/Object.h"

namespace rt::tween {

class TweenCore;
class TweenMax;

namespace detail {
// Kills the tween, if any (out of line: the holder's header need not know the tween classes).
void killHeld(TweenCore* tween);
// Resumes the tween, if any.
void resumeHeld(TweenCore* tween);
}  // namespace detail

template <class T = TweenMax>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { detail::killHeld(core_); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Held& operator=(const Ref<U>& tween) {
        core_ = tween.get();
        tween_ = tween;
        return *this;
    }
    Held& operator=(std::nullptr_t) {
        core_ = nullptr;
        tween_ = nullptr;
        return *this;
    }

    // Kills the tween held (nothing when empty); the handle still holds it.
    void kill() const { detail::killHeld(core_); }
    // Resumes the tween held after a pause (nothing when empty).
    void resume() const { detail::resumeHeld(core_); }

    const Ref<T>& get() const { return tween_; }
    T* operator->() const { return tween_.operator->(); }
    explicit operator bool() const { return static_cast<bool>(tween_); }

private:
    Ref<T> tween_;
    TweenCore* core_ = nullptr;  // tween_ seen as a TweenCore
};

}  // namespace rt::tween
