/*
 * Does the vector arithmetic for points in doubles, with no rounding to whole numbers.
 */
#include "rt/Point.h"

#include <cmath>

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Point, "flash.geom.Point") {
    c.var(u"x", &Point::x).var(u"y", &Point::y).getter(u"length", &Point::length).constructible();
}

double Point::length() const { return std::hypot(x, y); }

void Point::normalize(double thickness) {
    double len = length();
    // Dividing by a zero or non-finite length would give zeros or NaN, so such a vector is left as
    // it is. Otherwise (3, 4) with thickness 10 has len 5 and becomes (6, 8).
    if (len == 0 || !std::isfinite(len)) return;
    x = x / len * thickness;
    y = y / len * thickness;
}

double Point::distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point Point::interpolate(const Point& a, const Point& b, double f) {
    return Point(b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f);
}

Point Point::polar(double len, double angle) { return Point(len * std::cos(angle), len * std::sin(angle)); }

String Point::toString() const {
    return String(u"(x=") + numberToString(x) + u", y=" + numberToString(y) + u")";
}

}  // namespace rt
