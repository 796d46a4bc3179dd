#pragma once
// A straight segment between two points.
//
//   kit::Line a(Point(0, 0), Point(1000, 600)), b(Point(200, 0), Point(200, 600));
//   a.getPoint(0.5);                       // (500, 300)
//   if (auto p = a.intersectionLine(b))    // (200, 120): the segments cross there
//
// Two segments cross when their bounding boxes overlap, they are not parallel and the crossing
// point lies on both (parameter 0 to 1 on each, the ends included). Parallel segments, also
// overlapping collinear ones, and degenerate segments (both ends equal) never cross.
#include <optional>

#include "rt/Point.h"

namespace rt::kit {

class Line {
public:
    Line() = default;
    Line(const Point& start, const Point& end) : start(start), end(end) {}

    Point start;
    Point end;

    // The point at fraction t of the way from start (0) to end (1); t is not clamped.
    Point getPoint(double t) const;
    double length() const { return Point::distance(start, end); }
    // The crossing point of the two segments, or nothing.
    std::optional<Point> intersectionLine(const Line& other) const;
};

}  // namespace rt::kit
