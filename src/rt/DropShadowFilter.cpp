/*
 * Registers the filter's settings under their script names, so reflection can reach them by text,
 * and makes the class constructible.
 */
#include "rt/DropShadowFilter.h"

namespace rt {

RT_DEFINE_CLASS(DropShadowFilter, "flash.filters.DropShadowFilter") {
    c.var(u"distance", &DropShadowFilter::distance)
        .var(u"angle", &DropShadowFilter::angle)
        .var(u"color", &DropShadowFilter::color)
        .var(u"alpha", &DropShadowFilter::alpha)
        .var(u"blurX", &DropShadowFilter::blurX)
        .var(u"blurY", &DropShadowFilter::blurY)
        .var(u"strength", &DropShadowFilter::strength)
        .var(u"quality", &DropShadowFilter::quality)
        .var(u"inner", &DropShadowFilter::inner)
        .var(u"knockout", &DropShadowFilter::knockout)
        .var(u"hideObject", &DropShadowFilter::hideObject)
        .constructible();
}

// The copy constructor carries over all the settings, so a later change to either filter leaves
// the other alone.
Ref<BitmapFilter> DropShadowFilter::clone() const { return make<DropShadowFilter>(*this); }

}  // namespace rt
