#pragma once
// flash.geom.Transform: a view of one display object's matrix and colour transform. Reads
// give copies; writes apply to the object.
#include "rt/ColorTransform.h"
#include "rt/DisplayObject.h"

namespace rt {

class Transform : public Object {
    RT_CLASS(Transform, Object)
public:
    explicit Transform(Ref<DisplayObject> target) : target_(std::move(target)) {}

    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& ct);
    Ref<ColorTransform> colorTransformRef() const;
    void setColorTransformRef(const Ref<ColorTransform>& ct);  // null: TypeError
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    Ref<Matrix> matrixRef() const;
    void setMatrixRef(const Ref<Matrix>& m);  // null: TypeError
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;
    // The stage bounds of the object.
    Rectangle pixelBounds() const;
    Ref<Rectangle> pixelBoundsRef() const;

private:
    Ref<DisplayObject> target_;
};

}  // namespace rt
