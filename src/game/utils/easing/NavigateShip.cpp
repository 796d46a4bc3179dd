/*
 * Stretches short travel times and turns elapsed time into progress, easing long trips in and out
 * around a steady cruise.
 */
#include "game/utils/easing/NavigateShip.h"

#include <cmath>
#include <numbers>

#include "com/norrik/utils/MyNumber.h"

namespace game::utils::easing {

double NavigateShip::M = 0.1;
double NavigateShip::A = 0.2;

double NavigateShip::getTimeGap(double time) {
    const double S = startAddSpeedTime + endAddSpeedTime;
    if (time < S) return com::norrik::utils::MyNumber::RoundNum(time * 1.5, 1);
    if (time < 2 * S) return 12;
    return time;
}

double NavigateShip::easeOutNoneOut(double t, double b, double c, double d) {
    const double S2 = 2 * (startAddSpeedTime + endAddSpeedTime);
    if (d < S2) return b + c * t / d;
    if (d == S2) return b - (c / 2) * (std::cos(std::numbers::pi * t / d) - 1);
    A = startAddSpeedTime / d;
    M = A * 0.5;
    const double h = A * d;
    // This exponent makes the ramp's slope at h equal the cruise slope, so the speed does not
    // jump. For d = 15, A is 0.2, M is 0.1 and k is 8/3; the way done is 0.1 at t = 3 and 0.9 at t
    // = 12.
    const double k = ((1 - 2 * M) * A) / ((1 - 2 * A) * M);
    if (t <= h) return M * std::pow(t / h, k);
    if (t >= d - h) return 1 - M * std::pow((d - t) / h, k);
    return M + ((1 - 2 * M) / (d * (1 - 2 * A))) * (t - h);
}

}  // namespace game::utils::easing
