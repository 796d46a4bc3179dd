/*
 * Passes reads and writes through to the display object in target_, keeping no matrix or colour
 * state of its own. The Ref variants serve the named properties: a read makes a new object, so
 * changing a returned matrix has no effect on the target until it is assigned back.
 */
#include "rt/Transform.h"

#include "rt/DisplayObjectContainer.h"

namespace rt {

RT_DEFINE_CLASS(Transform, "flash.geom.Transform") {
    c.accessor(u"colorTransform", &Transform::colorTransformRef, &Transform::setColorTransformRef)
        .accessor(u"matrix", &Transform::matrixRef, &Transform::setMatrixRef)
        .getter(u"pixelBounds", &Transform::pixelBoundsRef);
}

ColorTransform Transform::colorTransform() const { return target_->colorTransform(); }
void Transform::setColorTransform(const ColorTransform& ct) { target_->setColorTransform(ct); }
Ref<ColorTransform> Transform::colorTransformRef() const { return make<ColorTransform>(colorTransform()); }
void Transform::setColorTransformRef(const Ref<ColorTransform>& ct) {
    // Null is refused before the dereference, and the target keeps its transform; setMatrixRef
    // does the same.
    if (!ct) throw TypeError(u"Error #2007: Parameter colorTransform must be non-null.", 2007);
    setColorTransform(*ct);
}
Matrix Transform::matrix() const { return target_->matrix(); }
void Transform::setMatrix(const Matrix& m) { target_->setMatrix(m); }
Ref<Matrix> Transform::matrixRef() const { return make<Matrix>(matrix()); }
void Transform::setMatrixRef(const Ref<Matrix>& m) {
    if (!m) throw TypeError(u"Error #2007: Parameter matrix must be non-null.", 2007);
    setMatrix(*m);
}
Matrix Transform::concatenatedMatrix() const { return target_->concatenatedMatrix(); }
// Order matters: the object's own transform comes first, then its parent's, and so on to the root.
// An object without a parent gives just its own.
ColorTransform Transform::concatenatedColorTransform() const {
    ColorTransform ct = target_->colorTransform();
    for (DisplayObject* p = target_->parentPtr(); p; p = p->parentPtr()) ct.concat(p->colorTransform());
    return ct;
}
Rectangle Transform::pixelBounds() const { return target_->getBounds(nullptr); }
Ref<Rectangle> Transform::pixelBoundsRef() const { return make<Rectangle>(pixelBounds()); }

}  // namespace rt
