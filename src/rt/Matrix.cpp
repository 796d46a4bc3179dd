/*
 * Implements the affine arithmetic behind Matrix. scale and rotate build a small matrix and append
 * it with concat, so they act after the existing transform and also move its translation;
 * createBox instead overwrites all six fields.
 */
#include "rt/Matrix.h"

#include <algorithm>
#include <cmath>

#include "rt/Rectangle.h"
#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Matrix, "flash.geom.Matrix") {
    c.var(u"a", &Matrix::a)
        .var(u"b", &Matrix::b)
        .var(u"c", &Matrix::c)
        .var(u"d", &Matrix::d)
        .var(u"tx", &Matrix::tx)
        .var(u"ty", &Matrix::ty)
        .constructible();
}

void Matrix::concat(const Matrix& m) {
    // All results are held in locals until the end, because later lines need the old fields and m
    // may be this very matrix. Scaling by 2 turns a tx of 3 into 3 * 2 + 0 = 6.
    double na = a * m.a + b * m.c;
    double nb = a * m.b + b * m.d;
    double nc = c * m.a + d * m.c;
    double nd = c * m.b + d * m.d;
    double ntx = tx * m.a + ty * m.c + m.tx;
    double nty = tx * m.b + ty * m.d + m.ty;
    a = na; b = nb; c = nc; d = nd; tx = ntx; ty = nty;
}

void Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        a = b = c = d = 0;
        tx = -tx;
        ty = -ty;
        return;
    }
    // With a=2, d=4, tx=6 and b=c=0 the determinant is 8, so a becomes 4 / 8 = 0.5 and tx becomes
    // -(0.5 * 6) = -3.
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    double ntx = -(na * tx + nc * ty);
    double nty = -(nb * tx + nd * ty);
    a = na; b = nb; c = nc; d = nd; tx = ntx; ty = nty;
}

void Matrix::scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }

// With y pointing down a positive angle turns clockwise: a quarter turn takes (1, 0) to (0, 1).
void Matrix::rotate(double radians) {
    double co = std::cos(radians), si = std::sin(radians);
    concat(Matrix(co, si, -si, co, 0, 0));
}

// Here b takes scaleY and c takes scaleX, the same product as rotate followed by scale on an
// identity matrix.
void Matrix::createBox(double scaleX, double scaleY, double rotation, double ntx, double nty) {
    double co = std::cos(rotation), si = std::sin(rotation);
    a = co * scaleX;
    b = si * scaleY;
    c = -si * scaleX;
    d = co * scaleY;
    tx = ntx;
    ty = nty;
}

void Matrix::createGradientBox(double width, double height, double rotation, double ntx, double nty) {
    // Half the size is added to the translation, so the box is centred: width 200 at 10 gives tx
    // 110.
    createBox(width / 1638.4, height / 1638.4, rotation, ntx + width / 2, nty + height / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are needed, since a turn can make any of them the outermost. A 10 by 20
    // rectangle at the origin, turned a quarter, spans x from -20 to 0 and y from 0 to 10. A
    // mirroring matrix still gives a positive size.
    double xs[4] = {r.x, r.x + r.width, r.x, r.x + r.width};
    double ys[4] = {r.y, r.y, r.y + r.height, r.y + r.height};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        double px = a * xs[i] + c * ys[i] + tx;
        double py = b * xs[i] + d * ys[i] + ty;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

String Matrix::toString() const {
    return String(u"(a=") + numberToString(a) + u", b=" + numberToString(b) + u", c=" +
           numberToString(c) + u", d=" + numberToString(d) + u", tx=" + numberToString(tx) +
           u", ty=" + numberToString(ty) + u")";
}

}  // namespace rt
