#pragma once
// The shared display filters and colour transform (grey for disabled or locked things, a darker
// grey, a warm glow for highlighted or selected things, brightening), made once on first use and
// shared by every user, and outline and tint filters made on demand.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::effects {

class ASStyle : public rt::Object {
    RT_CLASS(ASStyle, rt::Object)
public:
    // Offsets red, green and blue +40 (multipliers 1).
    static const rt::Ref<rt::ColorTransform>& COLOR_TRANSFORM();
    // Rows (0.3086, 0.2, 0.082, 0, 0) x 3, (0, 0, 0, 1, 0): a dark grey.
    static const rt::Ref<rt::ColorMatrixFilter>& SOUL_FILTER();
    // 0xFFFFCC, alpha 1, blur 6 x 6, strength 2, quality 1.
    static const rt::Ref<rt::GlowFilter>& GLOW_FILTER();
    // Rows (0.3086, 0.6094, 0.082, 0, 0) x 3, (0, 0, 0, 1, 0): the luminance grey.
    static const rt::Ref<rt::ColorMatrixFilter>& GRAY_FILTER();
    // The luminance grey darkened by 50.
    static const rt::Ref<rt::ColorMatrixFilter>& GRAY_HEIGHT_FILTER();
    // 1.5 times brighter.
    static const rt::Ref<rt::ColorMatrixFilter>& BRIGHT_FILTER();

    // A new text outline: an outer glow of color, alpha 1, blur 2 x 2, strength 16, low quality.
    static rt::Ref<rt::GlowFilter> getStrokeFilter(std::uint32_t color = 0);
    // A new tint: rows (r/255, 0.59, 0.11, 0, 0), (g/255, ...), (b/255, ...), (0, 0, 0, 1, 0)
    // for the tint's channels.
    static rt::Ref<rt::ColorMatrixFilter> getColorFolter(double tint);
};

}  // namespace game::effects
