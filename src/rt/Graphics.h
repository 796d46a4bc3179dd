#pragma once
// flash.display.Graphics: vector drawing recorded as commands, with the bounds of what was
// drawn (nothing is rasterised).
//
// Bounds: fills count by their outline; a line style counts half its thickness on each side of
// the stroke. Path points (moveTo/lineTo/curveTo) count when a fill is open or a line style is
// set; curves count their true extent. Hit testing is exact for rectangles, rounded
// rectangles, circles, ellipses and filled paths (each fill's outlines by the even-odd rule, a
// curve by a few chords, plus the stroke's half thickness); a path with only a line style is hit
// by its bounds.
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "rt/Rectangle.h"

namespace rt {

class Array;
class BitmapData;
class Matrix;

class Graphics : public Object {
    RT_CLASS(Graphics, Object)
public:
    enum class Op : std::uint8_t {
        Clear,  // never recorded: clear() empties the list
        LineStyle,
        BeginFill,
        BeginBitmapFill,
        BeginGradientFill,
        EndFill,
        MoveTo,
        LineTo,
        CurveTo,
        DrawRect,
        DrawRoundRect,
        DrawCircle,
        DrawEllipse,
    };
    // args by op: LineStyle (thickness, alpha); BeginFill (alpha); MoveTo/LineTo (x, y);
    // CurveTo (cx, cy, ax, ay); DrawRect (x, y, w, h); DrawRoundRect (x, y, w, h, ew, eh);
    // DrawCircle (x, y, r); DrawEllipse (x, y, w, h). color: LineStyle and BeginFill.
    struct Command {
        explicit Command(Op o) : op(o) {}
        Op op;
        std::array<double, 6> args{};
        std::uint32_t color = 0;
        Ref<Object> data;  // BeginBitmapFill: the BitmapData; BeginGradientFill: its colours
        String text;       // BeginGradientFill: the type ("linear", "radial")
    };

    Graphics() = default;

    void clear();
    // thickness NaN (or no argument) turns the line off.
    void lineStyle(double thickness = NAN_THICKNESS, std::uint32_t color = 0, double alpha = 1.0);
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void beginBitmapFill(const Ref<BitmapData>& bitmap, const Ref<Matrix>& matrix = nullptr,
                         bool repeat = true, bool smooth = false);
    void beginGradientFill(const String& type, const Ref<Array>& colors, const Ref<Array>& alphas,
                           const Ref<Array>& ratios, const Ref<Matrix>& matrix = nullptr);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    // Negative sizes draw towards the other side.
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NAN_THICKNESS);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    const std::vector<Command>& commands() const { return commands_; }
    // Empty when nothing visible was drawn.
    const Rectangle& bounds() const { return bounds_; }
    bool hasBounds() const { return hasBounds_; }
    // Is (x, y) on something drawn?
    bool hitTest(double x, double y) const;

    static constexpr double NAN_THICKNESS = std::numeric_limits<double>::quiet_NaN();

private:
    struct Prim {
        Op op;
        double x, y, w, h, ew, eh;
        double pad;  // half the line thickness
    };
    struct Point2 {
        double x, y;
    };
    // A filled path: its outlines (each closed back to its start) and its stroke's half thickness.
    struct FilledPath {
        std::vector<std::vector<Point2>> outlines;
        double x0, y0, x1, y1;
        double pad;
    };
    static bool hitPath(const FilledPath& path, double px, double py);
    void include(double x0, double y0, double x1, double y1);
    void pathPoint(double x, double y);
    void includePoint(double x, double y);
    void addShape(Op op, double x, double y, double w, double h, double ew = 0, double eh = 0);
    bool drawing() const { return fillOpen_ || lineOn_; }
    double pad() const { return lineOn_ ? lineThickness_ / 2 : 0; }

    std::vector<Command> commands_;
    std::vector<Prim> shapes_;   // primitives, and unfilled paths' bounds as rectangles
    std::vector<FilledPath> filledPaths_;
    std::vector<std::vector<Point2>> outlines_;  // the open path's outlines while a fill is open
    Rectangle bounds_;
    bool hasBounds_ = false;
    double penX_ = 0, penY_ = 0;
    double lineThickness_ = 0;
    bool lineOn_ = false;
    bool fillOpen_ = false;
    // The open path's bounds (recorded as one shape when it ends).
    double pathX0_ = 0, pathY0_ = 0, pathX1_ = 0, pathY1_ = 0;
    bool pathOpen_ = false;
    void closePath();
};

}  // namespace rt
