/*
 * Records drawing calls and keeps enough geometry to answer bounds and hit queries. Each drawing
 * call appends a Command with its original arguments; when drawing() holds, it also extends
 * bounds_ and adds hit geometry. Whole shapes go straight to shapes_, while lines and curves
 * gather in an open path that closePath() files away when the fill changes. hitTest() looks at the
 * shapes, the finished paths and then the path still open.
 */
#include "rt/Graphics.h"

#include <algorithm>
#include <cmath>

#include "rt/Array.h"
#include "rt/BitmapData.h"
#include "rt/Matrix.h"

namespace rt {

RT_DEFINE_CLASS(Graphics, "flash.display.Graphics") {}

// Resets the pen, line style and fill state along with the recorded geometry, so drawing
// afterwards needs its styles set again.
void Graphics::clear() {
    commands_.clear();
    shapes_.clear();
    filledPaths_.clear();
    outlines_.clear();
    bounds_ = Rectangle();
    hasBounds_ = false;
    penX_ = penY_ = 0;
    lineThickness_ = 0;
    lineOn_ = false;
    fillOpen_ = false;
    pathOpen_ = false;
}

// Grows bounds_ to cover the given box. The first box is taken as it is, since merging with the
// empty rectangle would wrongly draw the origin in.
void Graphics::include(double x0, double y0, double x1, double y1) {
    if (!hasBounds_) {
        bounds_ = Rectangle(x0, y0, x1 - x0, y1 - y0);
        hasBounds_ = true;
        return;
    }
    double l = std::min(bounds_.x, x0), t = std::min(bounds_.y, y0);
    double r = std::max(bounds_.right(), x1), b = std::max(bounds_.bottom(), y1);
    bounds_ = Rectangle(l, t, r - l, b - t);
}

// Widens the point by the stroke padding and adds it both to the open path's own box and to the
// overall bounds. With a padding of 2, the point (10, 10) covers 8 to 12 on each axis.
void Graphics::includePoint(double x, double y) {
    double p = pad();
    if (!pathOpen_) {
        pathX0_ = x - p;
        pathY0_ = y - p;
        pathX1_ = x + p;
        pathY1_ = y + p;
        pathOpen_ = true;
    } else {
        pathX0_ = std::min(pathX0_, x - p);
        pathY0_ = std::min(pathY0_, y - p);
        pathX1_ = std::max(pathX1_, x + p);
        pathY1_ = std::max(pathY1_, y + p);
    }
    include(x - p, y - p, x + p, y + p);
}

// Ends the current path and stores it for hit tests. Without outlines, as for lines drawn with no
// fill, only its box is kept. That box already includes the stroke, hence the padding of 0 in the
// stored shape.
void Graphics::closePath() {
    if (pathOpen_) {
        if (outlines_.empty())
            shapes_.push_back(Prim{Op::LineTo, pathX0_, pathY0_, pathX1_ - pathX0_, pathY1_ - pathY0_, 0, 0, 0});
        else
            filledPaths_.push_back(FilledPath{std::move(outlines_), pathX0_, pathY0_, pathX1_, pathY1_, pad()});
    }
    // The outlines may just have been moved from, so clearing puts the vector back into a known
    // empty state.
    outlines_.clear();
    pathOpen_ = false;
}

// A point of the filled outline being drawn: the first one of an outline starts at the pen.
void Graphics::pathPoint(double x, double y) {
    // Only a filled path collects points; other lines count by their box alone.
    if (!fillOpen_) return;
    if (outlines_.empty() || outlines_.back().empty()) {
        if (outlines_.empty()) outlines_.emplace_back();
        outlines_.back().push_back(Point2{penX_, penY_});
    }
    outlines_.back().push_back(Point2{x, y});
}

// Tests by the even-odd rule over all outlines together, so an inner outline cuts a hole. With
// squares 0 to 10 and 2 to 8, the point (5, 5) has two edges to its right and is outside, while
// (1, 5) has three and is inside.
bool Graphics::hitPath(const FilledPath& path, double px, double py) {
    if (px < path.x0 || px > path.x1 || py < path.y0 || py > path.y1) return false;
    bool inside = false;
    for (const auto& outline : path.outlines) {
        const std::size_t n = outline.size();
        if (n < 2) continue;
        // j starts at the last point, so an outline is closed implicitly even if the drawing never
        // returned to its start.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point2 &a = outline[i], &b = outline[j];
            // The first test holds only when the edge's ends lie on different sides of py. This
            // counts a shared corner once and skips horizontal edges, which would otherwise divide
            // by zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
            if (path.pad > 0) {
                // On the stroke: within half its thickness of the edge.
                const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
                // Finds the nearest point on the edge, clamped to its ends. An edge of zero length
                // is treated as a single point.
                const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0;
                const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
                if (ex * ex + ey * ey <= path.pad * path.pad) return true;
            }
        }
    }
    return inside;
}

void Graphics::addShape(Op op, double x, double y, double w, double h, double ew, double eh) {
    if (!drawing()) return;
    // Negative sizes are turned round so that later tests can rely on w and h not being negative:
    // x 10 with width -4 becomes x 6 with width 4.
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    double p = pad();
    shapes_.push_back(Prim{op, x, y, w, h, ew, eh, p});
    include(x - p, y - p, x + w + p, y + h + p);
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    Command c{Op::LineStyle};
    c.args = {thickness, alpha};
    c.color = color;
    commands_.push_back(std::move(c));
    // NaN switches the line off. A thickness of 0 is different: the line stays on, without width.
    if (std::isnan(thickness)) {
        lineOn_ = false;
        lineThickness_ = 0;
    } else {
        lineOn_ = true;
        lineThickness_ = std::clamp(thickness, 0.0, 255.0);
    }
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // The path so far belongs to the previous fill, so it is stored before a new one starts.
    closePath();
    Command c{Op::BeginFill};
    c.args = {alpha};
    c.color = color;
    commands_.push_back(std::move(c));
    fillOpen_ = true;
}

void Graphics::beginBitmapFill(const Ref<BitmapData>& bitmap, const Ref<Matrix>& matrix, bool repeat,
                               bool smooth) {
    // Checked before closePath(), so a rejected call leaves the drawing unchanged.
    if (!bitmap) throw TypeError(u"Error #2007: Parameter bitmap must be non-null.", 2007);
    closePath();
    Command c{Op::BeginBitmapFill};
    c.args = {repeat ? 1.0 : 0.0, smooth ? 1.0 : 0.0};
    // The number of args tells the cases apart: two without a matrix, six with one.
    if (matrix) c.args = {repeat ? 1.0 : 0.0, smooth ? 1.0 : 0.0, matrix->a, matrix->d, matrix->tx, matrix->ty};
    c.data = bitmap;
    commands_.push_back(std::move(c));
    fillOpen_ = true;
}

void Graphics::beginGradientFill(const String& type, const Ref<Array>& colors, const Ref<Array>& alphas,
                                 const Ref<Array>& ratios, const Ref<Matrix>& matrix) {
    closePath();
    Command c{Op::BeginGradientFill};
    c.text = type;
    c.data = colors;
    if (matrix) c.args = {matrix->a, matrix->b, matrix->c, matrix->d, matrix->tx, matrix->ty};
    (void)alphas;
    (void)ratios;
    commands_.push_back(std::move(c));
    fillOpen_ = true;
}

// Stores the open path, then stops outlines from being collected; lines drawn afterwards are
// tested by their box.
void Graphics::endFill() {
    closePath();
    commands_.push_back(Command{Op::EndFill});
    fillOpen_ = false;
}

void Graphics::moveTo(double x, double y) {
    Command c{Op::MoveTo};
    c.args = {x, y};
    commands_.push_back(std::move(c));
    // Starts another outline within the same fill, but only if the last one has points, so
    // repeated moves leave no empty outlines. The new start point is added by the next
    // pathPoint().
    if (fillOpen_ && !(outlines_.empty() || outlines_.back().empty())) outlines_.emplace_back();
    penX_ = x;
    penY_ = y;
}

void Graphics::lineTo(double x, double y) {
    Command c{Op::LineTo};
    c.args = {x, y};
    commands_.push_back(std::move(c));
    if (drawing()) {
        // The start is included as well, since moveTo() alone doesn't extend the bounds.
        includePoint(penX_, penY_);
        includePoint(x, y);
        pathPoint(x, y);
    }
    penX_ = x;
    penY_ = y;
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    Command c{Op::CurveTo};
    c.args = {cx, cy, ax, ay};
    commands_.push_back(std::move(c));
    if (drawing()) {
        includePoint(penX_, penY_);
        includePoint(ax, ay);
        // The extremes of the quadratic curve on each axis.
        auto extreme = [](double p0, double p1, double p2, double& tOut) {
            double den = p0 - 2 * p1 + p2;
            if (den == 0) return false;
            double t = (p0 - p1) / den;
            if (t <= 0 || t >= 1) return false;
            tOut = t;
            return true;
        };
        auto at = [](double p0, double p1, double p2, double t) {
            return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
        };
        double t;
        if (extreme(penX_, cx, ax, t)) includePoint(at(penX_, cx, ax, t), at(penY_, cy, ay, t));
        if (extreme(penY_, cy, ay, t)) includePoint(at(penX_, cx, ax, t), at(penY_, cy, ay, t));
        // The fill follows the curve by eight chords.
        const double x0 = penX_, y0 = penY_;
        // Steps u from 1/8 to 1, so the last chord ends exactly on the anchor; the start comes
        // from the pen.
        for (int i = 1; i <= 8; ++i) {
            const double u = i / 8.0;
            pathPoint(at(x0, cx, ax, u), at(y0, cy, ay, u));
        }
    }
    penX_ = ax;
    penY_ = ay;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    Command c{Op::DrawRect};
    c.args = {x, y, width, height};
    commands_.push_back(std::move(c));
    addShape(Op::DrawRect, x, y, width, height);
    penX_ = x;
    penY_ = y;
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ew, double eh) {
    // A NaN corner height means the same as the corner width.
    if (std::isnan(eh)) eh = ew;
    Command c{Op::DrawRoundRect};
    c.args = {x, y, width, height, ew, eh};
    commands_.push_back(std::move(c));
    addShape(Op::DrawRoundRect, x, y, width, height, std::fabs(ew), std::fabs(eh));
}

void Graphics::drawCircle(double x, double y, double radius) {
    Command c{Op::DrawCircle};
    c.args = {x, y, radius};
    commands_.push_back(std::move(c));
    double r = std::fabs(radius);
    // Stored as an ellipse in its bounding box, so hitTest() needs no case for circles. Centre
    // (50, 50) with radius 10 gives the box at 40, 40 of size 20.
    addShape(Op::DrawEllipse, x - r, y - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    Command c{Op::DrawEllipse};
    c.args = {x, y, width, height};
    commands_.push_back(std::move(c));
    addShape(Op::DrawEllipse, x, y, width, height);
}

bool Graphics::hitTest(double px, double py) const {
    if (!hasBounds_ || !bounds_.contains(px, py)) {
        // A zero-height or zero-width line still covers its own points.
        if (!hasBounds_) return false;
        // Includes the right and bottom edges, and being negated it also rejects NaN coordinates.
        if (!(px >= bounds_.x && px <= bounds_.right() && py >= bounds_.y && py <= bounds_.bottom()))
            return false;
    }
    auto inEllipse = [](double px, double py, double cx, double cy, double rx, double ry) {
        if (rx <= 0 || ry <= 0) return false;
        double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    auto check = [&](const Prim& s) {
        const double p = s.pad;
        double x0 = s.x - p, y0 = s.y - p, x1 = s.x + s.w + p, y1 = s.y + s.h + p;
        if (px < x0 || px > x1 || py < y0 || py > y1) return false;
        switch (s.op) {
            case Op::DrawEllipse:
                return inEllipse(px, py, s.x + s.w / 2, s.y + s.h / 2, s.w / 2 + p, s.h / 2 + p);
            case Op::DrawRoundRect: {
                // Corner radii are half the given sizes and at most half the rectangle, so
                // opposite corners can't overlap.
                double rx = std::min(s.ew / 2, s.w / 2), ry = std::min(s.eh / 2, s.h / 2);
                if (rx <= 0 || ry <= 0) return true;
                // Only the corner squares need the ellipse test.
                double cx = px < s.x + rx ? s.x + rx : (px > s.x + s.w - rx ? s.x + s.w - rx : px);
                double cy = py < s.y + ry ? s.y + ry : (py > s.y + s.h - ry ? s.y + s.h - ry : py);
                // If either coordinate is unchanged the point lies outside the corner squares, and
                // the box test above has already accepted it.
                if (cx == px || cy == py) return true;
                return inEllipse(px, py, cx, cy, rx + p, ry + p);
            }
            // Rectangles, and the boxes stored by closePath(), are fully covered by the box test.
            default:
                return true;
        }
    };
    for (const Prim& s : shapes_)
        if (check(s)) return true;
    for (const FilledPath& f : filledPaths_)
        if (hitPath(f, px, py)) return true;
    // An open path (not yet ended by a fill change): a filled one by its outlines, another by its
    // bounds.
    if (pathOpen_ && !outlines_.empty()) return hitPath(FilledPath{outlines_, pathX0_, pathY0_, pathX1_, pathY1_, pad()}, px, py);
    if (pathOpen_ && px >= pathX0_ && px <= pathX1_ && py >= pathY0_ && py <= pathY1_) return true;
    return false;
}

}  // namespace rt
