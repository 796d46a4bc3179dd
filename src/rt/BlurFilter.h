/*
 * Holds the settings of a blur as plain public fields; clone() gives a separate copy whose later
 * changes leave this one alone.
 */
#pragma once
#include <cstdint>

#include "rt/BitmapFilter.h"

namespace rt {

class BlurFilter : public BitmapFilter {
    RT_CLASS(BlurFilter, BitmapFilter)
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, std::int32_t quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}

    double blurX;
    double blurY;
    std::int32_t quality;

    Ref<BitmapFilter> clone() const override;
};

}  // namespace rt
