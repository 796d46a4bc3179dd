/*
 * Compares and combines rectangles by their edges, treating empty ones apart. intersects relies on
 * intersection, so both agree on what counts as overlap.
 */
#include "rt/Rectangle.h"

#include <algorithm>

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Rectangle, "flash.geom.Rectangle") {
    c.var(u"x", &Rectangle::x)
        .var(u"y", &Rectangle::y)
        .var(u"width", &Rectangle::width)
        .var(u"height", &Rectangle::height)
        .accessor(u"left", &Rectangle::left, &Rectangle::setLeft)
        .accessor(u"top", &Rectangle::top, &Rectangle::setTop)
        .accessor(u"right", &Rectangle::right, &Rectangle::setRight)
        .accessor(u"bottom", &Rectangle::bottom, &Rectangle::setBottom)
        .constructible();
}

bool Rectangle::containsRect(const Rectangle& r) const {
    // An empty rectangle is never contained, wherever it lies. For others, shared edges count as
    // inside, so a non-empty rectangle contains itself.
    if (r.isEmpty()) return false;
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }

Rectangle Rectangle::intersection(const Rectangle& r) const {
    if (isEmpty() || r.isEmpty()) return Rectangle();
    double l = std::max(x, r.x), t = std::max(y, r.y);
    double rr = std::min(right(), r.right()), b = std::min(bottom(), r.bottom());
    // Touching edges are no overlap: spans 0 to 10 and 10 to 15 give l = 10 and rr = 10, hence the
    // default rectangle.
    if (rr <= l || b <= t) return Rectangle();
    return Rectangle(l, t, rr - l, b - t);
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
    // An empty operand is skipped, or its position would stretch the result.
    if (isEmpty()) return r.clone();
    if (r.isEmpty()) return clone();
    double l = std::min(x, r.x), t = std::min(y, r.y);
    double rr = std::max(right(), r.right()), b = std::max(bottom(), r.bottom());
    // The gap between separate rectangles is included: spans 0 to 10 and 20 to 25 give l = 0 and
    // width 25.
    return Rectangle(l, t, rr - l, b - t);
}

String Rectangle::toString() const {
    return String(u"(x=") + numberToString(x) + u", y=" + numberToString(y) + u", w=" +
           numberToString(width) + u", h=" + numberToString(height) + u")";
}

}  // namespace rt
