/*
 * Exposes the blur's three fields to reflection and clones it through the copy constructor.
 */
#include "rt/BlurFilter.h"

namespace rt {

RT_DEFINE_CLASS(BlurFilter, "flash.filters.BlurFilter") {
    c.var(u"blurX", &BlurFilter::blurX)
        .var(u"blurY", &BlurFilter::blurY)
        .var(u"quality", &BlurFilter::quality)
        .constructible();
}

Ref<BitmapFilter> BlurFilter::clone() const { return make<BlurFilter>(*this); }

}  // namespace rt
