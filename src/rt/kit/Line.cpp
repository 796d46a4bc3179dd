/*
 * Finds where two segments cross by rejecting cheap cases first, then computing the fraction along
 * each segment from cross products.
 */
#include "rt/kit/Line.h"

#include <algorithm>
#include <cmath>

namespace rt::kit {

Point Line::getPoint(double t) const {
    return Point(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
}

std::optional<Point> Line::intersectionLine(const Line& other) const {
    const auto overlap = [](double a0, double a1, double b0, double b1) {
        return std::max(std::min(a0, a1), std::min(b0, b1)) <= std::min(std::max(a0, a1), std::max(b0, b1));
    };
    if (!overlap(start.x, end.x, other.start.x, other.end.x) || !overlap(start.y, end.y, other.start.y, other.end.y))
        return std::nullopt;
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double ox = other.end.x - other.start.x, oy = other.end.y - other.start.y;
    const double denominator = dx * oy - dy * ox;
    // Zero when the directions are parallel or either segment has no length; dividing by it would
    // be meaningless.
    if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
    const double sx = other.start.x - start.x, sy = other.start.y - start.y;
    // For (0, 0) to (1000, 600) against (200, 0) to (200, 600), the denominator is 600000 and t
    // and u are both 0.2.
    const double t = (sx * oy - sy * ox) / denominator;
    const double u = (sx * dy - sy * dx) / denominator;
    if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1)) return std::nullopt;
    return getPoint(t);
}

}  // namespace rt::kit
