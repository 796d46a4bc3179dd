#pragma once
// flash.geom.Point: a 2-D point or vector. A plain value (copyable); Ref<Point> where a
// nullable object is needed.
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class Point : public Object {
    RT_CLASS(Point, Object)
public:
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;

    double length() const;
    Point add(const Point& v) const { return Point(x + v.x, y + v.y); }
    Point subtract(const Point& v) const { return Point(x - v.x, y - v.y); }
    Point clone() const { return Point(x, y); }
    bool equals(const Point& p) const { return x == p.x && y == p.y; }
    void offset(double dx, double dy) { x += dx; y += dy; }
    // Scales the vector to the given length (a zero vector stays zero).
    void normalize(double thickness);
    void setTo(double nx, double ny) { x = nx; y = ny; }

    static double distance(const Point& a, const Point& b);
    // The point f of the way from b to a (f = 1 gives a, f = 0 gives b).
    static Point interpolate(const Point& a, const Point& b, double f);
    static Point polar(double len, double angle);

    // "(x=1, y=2)"
    String toString() const override;
};

}  // namespace rt
