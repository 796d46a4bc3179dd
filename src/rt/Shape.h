#pragma once
// flash.display.Shape: a display object with graphics and nothing else (not interactive: a
// hit on it goes to its mouse-enabled ancestor).
#include "rt/DisplayObject.h"
#include "rt/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
    RT_CLASS(Shape, DisplayObject)
public:
    Shape();

    Graphics& graphicsRef() const { return *graphics_; }
    Ref<Graphics> graphics() const { return graphics_; }

    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;

private:
    Ref<Graphics> graphics_;
};

}  // namespace rt
