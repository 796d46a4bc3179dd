/*
 * Answers bounds and hit tests from the one Graphics made with the shape, giving a default
 * Rectangle without bounds.
 */
#include "rt/Shape.h"

namespace rt {

RT_DEFINE_CLASS(Shape, "flash.display.Shape") {
    c.getter(u"graphics", &Shape::graphics).constructible();
}

Shape::Shape() : graphics_(make<Graphics>()) {}

Rectangle Shape::contentBounds() const {
    return graphics_->hasBounds() ? graphics_->bounds() : Rectangle();
}

bool Shape::contentHit(double x, double y) const { return graphics_->hitTest(x, y); }

}  // namespace rt
