#pragma once
// flash.geom.Rectangle: x, y, width, height. A plain value (copyable); Ref<Rectangle> where
// a nullable object is needed (scrollRect, drag bounds).
//
// contains(x, y): left and top edges inside, right and bottom edges outside.
// A rectangle with width <= 0 or height <= 0 is empty; union ignores empty rectangles and
// intersection of disjoint rectangles is the empty (0, 0, 0, 0).
#include "rt/Point.h"

namespace rt {

class Rectangle : public Object {
    RT_CLASS(Rectangle, Object)
public:
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    void setLeft(double v) { width += x - v; x = v; }
    void setTop(double v) { height += y - v; y = v; }
    void setRight(double v) { width = v - x; }
    void setBottom(double v) { height = v - y; }
    Point topLeft() const { return Point(x, y); }
    Point bottomRight() const { return Point(right(), bottom()); }
    Point size() const { return Point(width, height); }

    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    void setEmpty() { x = y = width = height = 0; }
    void setTo(double nx, double ny, double w, double h) { x = nx; y = ny; width = w; height = h; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    Rectangle intersection(const Rectangle& r) const;
    Rectangle unionWith(const Rectangle& r) const;  // "union" is a C++ keyword
    void offset(double dx, double dy) { x += dx; y += dy; }
    void inflate(double dx, double dy) { x -= dx; y -= dy; width += 2 * dx; height += 2 * dy; }
    bool equals(const Rectangle& r) const {
        return x == r.x && y == r.y && width == r.width && height == r.height;
    }
    Rectangle clone() const { return Rectangle(x, y, width, height); }

    // "(x=0, y=0, w=10, h=20)"
    String toString() const override;
};

}  // namespace rt
