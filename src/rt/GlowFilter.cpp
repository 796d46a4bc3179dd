/*
 * Makes the glow settings available to reflection as variables and lets a filter be copied through
 * its base type.
 */
#include "rt/GlowFilter.h"

namespace rt {

RT_DEFINE_CLASS(GlowFilter, "flash.filters.GlowFilter") {
    c.var(u"color", &GlowFilter::color)
        .var(u"alpha", &GlowFilter::alpha)
        .var(u"blurX", &GlowFilter::blurX)
        .var(u"blurY", &GlowFilter::blurY)
        .var(u"strength", &GlowFilter::strength)
        .var(u"quality", &GlowFilter::quality)
        .var(u"inner", &GlowFilter::inner)
        .var(u"knockout", &GlowFilter::knockout)
        .constructible();
}

// Copies by value, so later changes to either filter don't affect the other.
Ref<BitmapFilter> GlowFilter::clone() const { return make<GlowFilter>(*this); }

}  // namespace rt
