#pragma once
// Easing for the tween kit (namespace rt::tween).
//
// An ease maps (t, b, c, d) -- elapsed time, begin, change, duration -- to a value; the kit
// calls it with b = 0 and c = 1, so it returns the eased progress. The families are value
// objects usable as vars ("ease") and callable directly:
//
//   vars.ease = Quad::easeInOut;                 // a family member
//   vars.ease = &NavigateShip::easeOutNoneOut;   // any double(double, double, double, double)
//   double v = Sine::easeIn(0.5, 0, 1, 1);
//
// With p = t / d: Linear p; Quad, Cubic, Quart, Quint (= Strong) the powers 2..5; Sine
// 1 - cos(p pi/2); Expo 2^(10 (p - 1)) (exactly 0 at p = 0); Circ 1 - sqrt(1 - p^2); Back
// p^2 ((s + 1) p - s) with overshoot s = 1.70158 (easeParams [s]); Elastic with amplitude and
// period (easeParams [a, p]; defaults c and 0.3 d, 0.45 d for easeInOut); Bounce the four-arc
// bounce. easeOut(p) = 1 - easeIn(1 - p); easeInOut runs easeIn over the first half and
// easeOut over the second, except Back (overshoot s * 1.525) and Elastic, which have their
// own in-out forms.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt::tween {

class Ease {
public:
    using Fn = std::function<double(double t, double b, double c, double d)>;
    // A built-in curve; params are the tween's easeParams (may be empty).
    using Builtin = double (*)(double t, double b, double c, double d,
                               const std::vector<double>& params);

    // The null ease: tweens use the default (Quad::easeOut).
    Ease() = default;
    explicit constexpr Ease(Builtin b) : builtin_(b) {}
    Ease(Fn f);
    // Any callable (t, b, c, d) -> double: a function, a lambda.
    template <class F>
        requires(std::is_invocable_r_v<double, F&, double, double, double, double> &&
                 !std::is_same_v<std::remove_cvref_t<F>, Ease> &&
                 !std::is_same_v<std::remove_cvref_t<F>, Fn>)
    Ease(F f) : Ease(Fn(std::move(f))) {}

    explicit operator bool() const { return builtin_ || custom_; }

    double operator()(double t, double b, double c, double d) const;
    double operator()(double t, double b, double c, double d,
                      const std::vector<double>& params) const;

    // Same curve (built-ins compare by identity, custom functions by their holder).
    friend bool operator==(const Ease& a, const Ease& b) {
        return a.builtin_ == b.builtin_ && a.custom_ == b.custom_;
    }

private:
    Builtin builtin_ = nullptr;
    std::shared_ptr<const Fn> custom_;
};

namespace detail {
double linear(double, double, double, double, const std::vector<double>&);
template <int Kind> double sine(double, double, double, double, const std::vector<double>&);
template <int Kind> double expo(double, double, double, double, const std::vector<double>&);
template <int Kind> double circ(double, double, double, double, const std::vector<double>&);
template <int Kind> double back(double, double, double, double, const std::vector<double>&);
template <int Kind> double elastic(double, double, double, double, const std::vector<double>&);
template <int Kind> double bounce(double, double, double, double, const std::vector<double>&);
inline constexpr int kIn = 0, kOut = 1, kInOut = 2;
template <int Kind> double quad(double, double, double, double, const std::vector<double>&);
template <int Kind> double cubic(double, double, double, double, const std::vector<double>&);
template <int Kind> double quart(double, double, double, double, const std::vector<double>&);
template <int Kind> double quint(double, double, double, double, const std::vector<double>&);
}  // namespace detail

struct Linear {
    static inline const Ease easeNone{&detail::linear};
    static inline const Ease easeIn{&detail::linear};
    static inline const Ease easeOut{&detail::linear};
    static inline const Ease easeInOut{&detail::linear};
};

#define RT_TWEEN_EASE_FAMILY(Name, ...)                                  \
    struct Name {                                                        \
        static inline const Ease easeIn{&__VA_ARGS__<detail::kIn>};       \
        static inline const Ease easeOut{&__VA_ARGS__<detail::kOut>};     \
        static inline const Ease easeInOut{&__VA_ARGS__<detail::kInOut>}; \
    };

RT_TWEEN_EASE_FAMILY(Quad, detail::quad)
RT_TWEEN_EASE_FAMILY(Cubic, detail::cubic)
RT_TWEEN_EASE_FAMILY(Quart, detail::quart)
RT_TWEEN_EASE_FAMILY(Quint, detail::quint)
RT_TWEEN_EASE_FAMILY(Strong, detail::quint)
RT_TWEEN_EASE_FAMILY(Sine, detail::sine)
RT_TWEEN_EASE_FAMILY(Expo, detail::expo)
RT_TWEEN_EASE_FAMILY(Circ, detail::circ)
RT_TWEEN_EASE_FAMILY(Back, detail::back)
RT_TWEEN_EASE_FAMILY(Elastic, detail::elastic)
RT_TWEEN_EASE_FAMILY(Bounce, detail::bounce)

#undef RT_TWEEN_EASE_FAMILY

// The kit's default ease (Quad::easeOut).
const Ease& defaultEase();

}  // namespace rt::tween
