/*
 * Computes eased values: a call on an Ease goes to its built-in curve, else to its custom
 * function, else to quadratic ease-out. The power, expo, circ, back and bounce curves turn t and d
 * into progress, pass it through an in-curve that shaped() mirrors for the other kinds, then scale
 * by c and add b. Sine and elastic spell out their three kinds themselves. Progress is not
 * clamped, though elastic returns its end values outside 0..d.
 */
#include "rt/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rt::tween {

// An empty function leaves the ease null, so it tests false and falls back to the default curve.
// Copies share one holder, which is why they compare equal.
Ease::Ease(Fn f) {
    if (f) custom_ = std::make_shared<const Fn>(std::move(f));
}

double Ease::operator()(double t, double b, double c, double d) const {
    static const std::vector<double> none;
    return (*this)(t, b, c, d, none);
}

// params reach built-in curves only. A null ease ends in Quad::easeOut, whose built-in pointer is
// set, so the call goes one level deeper and stops.
double Ease::operator()(double t, double b, double c, double d,
                        const std::vector<double>& params) const {
    if (builtin_) return builtin_(t, b, c, d, params);
    if (custom_) return (*custom_)(t, b, c, d);
    return Quad::easeOut(t, b, c, d, params);
}

const Ease& defaultEase() { return Quad::easeOut; }

namespace detail {
namespace {

constexpr double kPi = std::numbers::pi;

// Progress in 0..1 (a zero duration counts as finished).
double progressOf(double t, double d) { return d == 0 ? 1.0 : t / d; }

// The in-curve of a family, out and in-out derived from it.
template <class In>
double shaped(int kind, double p, In in) {
    // For a quadratic in-curve, in-out at p = 0.25 gives in(0.5) / 2 = 0.125 and at p = 0.75 gives
    // 1 - in(0.5) / 2 = 0.875.
    switch (kind) {
        case kIn: return in(p);
        case kOut: return 1 - in(1 - p);
        default: return p < 0.5 ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
    }
}

// A missing, NaN or infinite entry gives the fallback, so easeParams may be partly filled.
double param(const std::vector<double>& params, std::size_t i, double fallback) {
    return i < params.size() && std::isfinite(params[i]) ? params[i] : fallback;
}

double bounceOut(double p) {
    // k is 2.75 squared, so the first arc reaches 1 at p = 1 / 2.75. The later arcs are the same
    // parabola, shifted and lifted to start at 1: the second starts at k * (0.5 / 2.75)^2 + 0.75 =
    // 0.25 + 0.75.
    constexpr double k = 7.5625;
    if (p < 1 / 2.75) return k * p * p;
    if (p < 2 / 2.75) {
        p -= 1.5 / 2.75;
        return k * p * p + 0.75;
    }
    if (p < 2.5 / 2.75) {
        p -= 2.25 / 2.75;
        return k * p * p + 0.9375;
    }
    p -= 2.625 / 2.75;
    return k * p * p + 0.984375;
}

}  // namespace

double linear(double t, double b, double c, double d, const std::vector<double>&) {
    return c * progressOf(t, d) + b;
}

template <int Power, int Kind>
double powerEase(double t, double b, double c, double d) {
    double p = progressOf(t, d);
    return c * shaped(Kind, p, [](double x) { return std::pow(x, Power); }) + b;
}

template <int Kind> double quad(double t, double b, double c, double d, const std::vector<double>&) { return powerEase<2, Kind>(t, b, c, d); }
template <int Kind> double cubic(double t, double b, double c, double d, const std::vector<double>&) { return powerEase<3, Kind>(t, b, c, d); }
template <int Kind> double quart(double t, double b, double c, double d, const std::vector<double>&) { return powerEase<4, Kind>(t, b, c, d); }
template <int Kind> double quint(double t, double b, double c, double d, const std::vector<double>&) { return powerEase<5, Kind>(t, b, c, d); }

template <int Kind>
double sine(double t, double b, double c, double d, const std::vector<double>&) {
    double p = progressOf(t, d);
    double v;
    switch (Kind) {
        case kIn: v = 1 - std::cos(p * kPi / 2); break;
        case kOut: v = std::sin(p * kPi / 2); break;
        default: v = (1 - std::cos(kPi * p)) / 2; break;
    }
    return c * v + b;
}

template <int Kind>
double expo(double t, double b, double c, double d, const std::vector<double>&) {
    double p = progressOf(t, d);
    // 2^-10 is about 0.001, so without the cut at 0 the curve would start with a small jump.
    auto in = [](double x) { return x <= 0 ? 0.0 : std::pow(2.0, 10 * (x - 1)); };
    return c * shaped(Kind, p, in) + b;
}

template <int Kind>
double circ(double t, double b, double c, double d, const std::vector<double>&) {
    double p = progressOf(t, d);
    // Past x = 1 the root's argument would turn negative and give NaN; the max holds the result at
    // 1.
    auto in = [](double x) { return 1 - std::sqrt(std::max(0.0, 1 - x * x)); };
    return c * shaped(Kind, p, in) + b;
}

template <int Kind>
double back(double t, double b, double c, double d, const std::vector<double>& params) {
    double p = progressOf(t, d);
    double s = param(params, 0, 1.70158);
    if (Kind == kInOut) s *= 1.525;
    // in(1) is (s + 1) - s = 1 whatever s is. Between 0 and s / (s + 1), about 0.63 for the
    // default s, the value is negative: the pull back before the move.
    auto in = [s](double x) { return x * x * ((s + 1) * x - s); };
    return c * shaped(Kind, p, in) + b;
}

template <int Kind>
double elastic(double t, double b, double c, double d, const std::vector<double>& params) {
    // The decaying wave is still slightly off at its far end, so the ends are returned directly.
    // This also keeps a zero d out of the divisions below.
    if (d == 0 || t >= d) return b + c;
    if (t <= 0) return b;
    double period = param(params, 1, Kind == kInOut ? d * 0.45 : d * 0.3);
    if (period <= 0) period = d * 0.3;
    double a = param(params, 0, 0);
    double s;
    // An amplitude below the change cannot span it and would put asin out of its domain, so c
    // replaces it; asin(1) then gives a quarter period. With c = 1, d = 1 and period 0.3, s is
    // 0.075 and wave(0) is -1, so ease-out starts at -1 + 1 + b = b.
    if (a == 0 || a < std::fabs(c)) {
        a = c;
        s = period / 4;
    } else {
        s = period / (2 * kPi) * std::asin(c / a);
    }
    auto wave = [&](double u) {  // u: time from the curve's settling point, in units of d
        return std::sin((u * d - s) * (2 * kPi) / period);
    };
    double p = t / d;
    switch (Kind) {
        case kIn: {
            double u = p - 1;
            return -(a * std::pow(2.0, 10 * u) * wave(u)) + b;
        }
        case kOut:
            return a * std::pow(2.0, -10 * p) * wave(p) + c + b;
        default: {
            // u runs from -1 to 1, and both halves give b + c / 2 at u = 0.
            double u = 2 * p - 1;
            if (u < 0) return -0.5 * (a * std::pow(2.0, 10 * u) * wave(u)) + b;
            return a * std::pow(2.0, -10 * u) * wave(u) * 0.5 + c + b;
        }
    }
}

template <int Kind>
double bounce(double t, double b, double c, double d, const std::vector<double>&) {
    double p = progressOf(t, d);
    auto in = [](double x) { return 1 - bounceOut(1 - x); };
    return c * shaped(Kind, p, in) + b;
}

// The templates are defined only in this source file, so each kind the header's families point to
// must be instantiated here or linking fails.
#define RT_TWEEN_INSTANTIATE(fn)                                                               \
    template double fn<kIn>(double, double, double, double, const std::vector<double>&);    \
    template double fn<kOut>(double, double, double, double, const std::vector<double>&);   \
    template double fn<kInOut>(double, double, double, double, const std::vector<double>&);
RT_TWEEN_INSTANTIATE(quad)
RT_TWEEN_INSTANTIATE(cubic)
RT_TWEEN_INSTANTIATE(quart)
RT_TWEEN_INSTANTIATE(quint)
RT_TWEEN_INSTANTIATE(sine)
RT_TWEEN_INSTANTIATE(expo)
RT_TWEEN_INSTANTIATE(circ)
RT_TWEEN_INSTANTIATE(back)
RT_TWEEN_INSTANTIATE(elastic)
RT_TWEEN_INSTANTIATE(bounce)
#undef RT_TWEEN_INSTANTIATE

}  // namespace detail
}  // namespace rt::tween
