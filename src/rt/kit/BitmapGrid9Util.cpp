/*
 * Splits a bitmap's width and height separately into three spans each, pairs them into at most
 * nine source and target rectangles, and records one stretched bitmap fill per pair. The drawing
 * method takes its regions from grid9Regions, which calls cut once for each direction. Nothing is
 * kept between calls.
 */
#include "rt/kit/BitmapGrid9Util.h"

#include <algorithm>
#include <array>

#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/Matrix.h"

namespace rt::kit {

namespace {

// The three spans of one direction: source [0, a), [a, b), [b, size) onto a target of length t.
struct Spans {
    std::array<double, 3> sourceStart{}, sourceLength{}, targetStart{}, targetLength{};
};

// A size of 40 with a grid of 10 + 20 gives source spans 10, 20, 10; on a target of 200 at 0 they
// become 10, 180, 10, starting at 0, 10 and 190. The clamps hold the spans inside the bitmap when
// the grid reaches past it: first is limited to the size, then last to what first leaves.
Spans cut(double size, double gridStart, double gridLength, double targetStart, double targetLength) {
    double first = std::clamp(gridStart, 0.0, size);
    double last = std::clamp(size - (gridStart + gridLength), 0.0, size - first);
    double middle = size - first - last;
    double t = std::max(targetLength, 0.0);
    double firstT = first, lastT = last;
    // Corners of 10 + 10 on a target of 10 give k = 0.5, so each gets 5.
    if (first + last > t) {  // the corners do not fit: shrink them, no middle
        double k = first + last > 0 ? t / (first + last) : 0;
        firstT = first * k;
        lastT = last * k;
    }
    double middleT = t - firstT - lastT;
    Spans s;
    s.sourceStart = {0, first, first + middle};
    s.sourceLength = {first, middle, last};
    s.targetStart = {targetStart, targetStart + firstT, targetStart + firstT + middleT};
    s.targetLength = {firstT, middleT, lastT};
    return s;
}

}  // namespace

std::vector<BitmapGrid9Util::Region> BitmapGrid9Util::grid9Regions(double sourceWidth, double sourceHeight,
                                                                   const Rectangle& grid9,
                                                                   const Rectangle& target) {
    Spans h = cut(sourceWidth, grid9.x, grid9.width, target.x, target.width);
    Spans v = cut(sourceHeight, grid9.y, grid9.height, target.y, target.height);
    std::vector<Region> regions;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // renderGrid9Shape divides by the source size, so an empty source span must not get
            // through.
            if (h.sourceLength[col] <= 0 || v.sourceLength[row] <= 0) continue;
            if (h.targetLength[col] <= 0 || v.targetLength[row] <= 0) continue;
            regions.push_back({Rectangle(h.sourceStart[col], v.sourceStart[row], h.sourceLength[col], v.sourceLength[row]),
                               Rectangle(h.targetStart[col], v.targetStart[row], h.targetLength[col], v.targetLength[row])});
        }
    }
    return regions;
}

void BitmapGrid9Util::renderGrid9Shape(Graphics& graphics, const Ref<BitmapData>& bitmap, const Rectangle& grid9,
                                       const Rectangle& target) {
    if (!bitmap) return;
    for (const Region& r : grid9Regions(bitmap->width(), bitmap->height(), grid9, target)) {
        double a = r.target.width / r.source.width;
        double d = r.target.height / r.source.height;
        // The offset cancels the scaled source origin: 10 to 30 drawn onto 10 to 190 gives a = 9
        // and an offset of -80, so 10 lands on 10 and 30 on 190.
        auto m = make<Matrix>(a, 0, 0, d, r.target.x - r.source.x * a, r.target.y - r.source.y * d);
        graphics.beginBitmapFill(bitmap, m, false, true);
        graphics.drawRect(r.target.x, r.target.y, r.target.width, r.target.height);
        graphics.endFill();
    }
}

}  // namespace rt::kit
