#pragma once
// flash.geom.Matrix: the 2-D affine transform
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty
// concat(m) applies this matrix first, then m (the platform's order).
#include "rt/Point.h"

namespace rt {

class Rectangle;

class Matrix : public Object {
    RT_CLASS(Matrix, Object)
public:
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void identity() { a = d = 1; b = c = tx = ty = 0; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // this = this then m
    void concat(const Matrix& m);
    // this then m, as a new matrix
    Matrix then(const Matrix& m) const {
        Matrix r = *this;
        r.concat(m);
        return r;
    }
    // A singular matrix inverts to all zeros with the translation negated away (no NaN).
    void invert();
    Matrix inverted() const {
        Matrix r = *this;
        r.invert();
        return r;
    }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy);
    void rotate(double radians);
    // scale, rotate, then translate
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    void createGradientBox(double width, double height, double rotation = 0, double tx = 0,
                           double ty = 0);
    void setTo(double na, double nb, double nc, double nd, double ntx, double nty) {
        a = na; b = nb; c = nc; d = nd; tx = ntx; ty = nty;
    }

    Point transformPoint(const Point& p) const { return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    void apply(double& x, double& y) const {
        double nx = a * x + c * y + tx;
        y = b * x + d * y + ty;
        x = nx;
    }
    // Without the translation.
    Point deltaTransformPoint(const Point& p) const { return Point(a * p.x + c * p.y, b * p.x + d * p.y); }
    // The axis-aligned bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    Matrix clone() const { return *this; }
    bool equals(const Matrix& m) const {
        return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
    }
    // "(a=1, b=0, c=0, d=1, tx=0, ty=0)"
    String toString() const override;
};

}  // namespace rt
