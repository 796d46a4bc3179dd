/*
 * Holds the settings of a drop shadow as plain public fields that are stored as given, with no
 * range checks; clone copies them behind the base filter type.
 */
#pragma once
#include <cstdint>

#include "rt/BitmapFilter.h"

namespace rt {

class DropShadowFilter : public BitmapFilter {
    RT_CLASS(DropShadowFilter, BitmapFilter)
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0,
                              double alpha = 1, double blurX = 4, double blurY = 4,
                              double strength = 1, std::int32_t quality = 1, bool inner = false,
                              bool knockout = false, bool hideObject = false)
        : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX),
          blurY(blurY), strength(strength), quality(quality), inner(inner), knockout(knockout),
          hideObject(hideObject) {}

    // Keep these fields in the order of the constructor's initialisers, since members are
    // initialised in the order of their declaration.
    double distance;
    double angle;
    std::uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    std::int32_t quality;
    bool inner;
    bool knockout;
    bool hideObject;

    Ref<BitmapFilter> clone() const override;
};

}  // namespace rt
