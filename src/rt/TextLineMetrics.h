#pragma once
// flash.text.TextLineMetrics: the measures of one line of a text field (TextField::getLineMetrics).
// x is where the line's text starts inside the field (gutter, margins, indent and alignment);
// height is ascent + descent + leading.
#include "rt/Reflection.h"

namespace rt {

class TextLineMetrics : public Object {
    RT_CLASS(TextLineMetrics, Object)
public:
    TextLineMetrics() = default;
    TextLineMetrics(double x, double width, double height, double ascent, double descent,
                    double leading)
        : x(x), width(width), height(height), ascent(ascent), descent(descent), leading(leading) {}

    double x = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace rt
