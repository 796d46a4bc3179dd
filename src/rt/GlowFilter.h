/*
 * Holds the settings of a glow as plain public values and draws nothing itself. Fields can be
 * changed at any time after construction.
 */
#pragma once
#include <cstdint>

#include "rt/BitmapFilter.h"

namespace rt {

class GlowFilter : public BitmapFilter {
    RT_CLASS(GlowFilter, BitmapFilter)
public:
    // Values are stored as given, without clamping. With all arguments defaulted it also serves as
    // the default constructor.
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6,
                        double blurY = 6, double strength = 2, std::int32_t quality = 1,
                        bool inner = false, bool knockout = false)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength),
          quality(quality), inner(inner), knockout(knockout) {}

    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    std::int32_t quality;
    bool inner;
    bool knockout;

    Ref<BitmapFilter> clone() const override;
};

}  // namespace rt
