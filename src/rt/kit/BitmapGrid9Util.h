#pragma once
// A bitmap stretched by the nine-slice rule into a Graphics: the centre rectangle (grid9, in the
// bitmap's pixels) cuts the bitmap into nine regions; the corners are drawn unscaled, the top and
// bottom edges stretched horizontally, the left and right edges vertically and the centre both
// ways (stretched, never tiled). Each region is one recorded bitmap fill (its matrix maps the
// source region onto the target one) and one rectangle, so the target rectangles can be read
// back from the commands.
//
//   BitmapGrid9Util::renderGrid9Shape(layer->graphics(), skin, Rectangle(10, 10, 20, 20),
//                                     Rectangle(0, 0, 200, 80));
//
// A target narrower (or lower) than the two corners together shrinks the corners of that
// direction in proportion and drops the middle column (row). Regions of no size are left out.
#include <vector>

#include "rt/Forward.h"
#include "rt/Rectangle.h"

namespace rt::kit {

class BitmapGrid9Util {
public:
    // The nine target rectangles for a bitmap of sourceWidth x sourceHeight, row by row,
    // each with its source region (those of no size left out).
    struct Region {
        Rectangle source;
        Rectangle target;
    };
    static std::vector<Region> grid9Regions(double sourceWidth, double sourceHeight, const Rectangle& grid9,
                                            const Rectangle& target);

    // Draws bitmap into graphics over target (the graphics is not cleared first).
    static void renderGrid9Shape(Graphics& graphics, const Ref<BitmapData>& bitmap, const Rectangle& grid9,
                                 const Rectangle& target);
};

}  // namespace rt::kit
