#pragma once
// The duration rule and the ease curve of the ship's movement on the world map.
namespace game::utils::easing {

class NavigateShip {
public:
    // Under 6 s: 1.5 times as long, rounded to one decimal; 6 up to 12 s: 12; longer: unchanged.
    static double getTimeGap(double time);
    // An ease function (t elapsed, b begin, c change, d duration). d < 12: linear; d = 12: sine
    // in-out; longer (or not a number): a 3 s speed-up, constant cruise and a 3 s slow-down,
    // giving the fraction of the way itself (b and c are not applied).
    static double easeOutNoneOut(double t, double b, double c, double d);

private:
    static constexpr double startAddSpeedTime = 3;
    static constexpr double endAddSpeedTime = 3;
    static double M;
    static double A;
};

}  // namespace game::utils::easing
