/*
 * Exposes the bitmap's properties to reflection and derives its content rectangle and hit test
 * from the BitmapData it currently holds, so both follow a replaced or disposed bitmap.
 */
#include "rt/Bitmap.h"

namespace rt {

RT_DEFINE_CLASS(Bitmap, "flash.display.Bitmap") {
    c.accessor(u"bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData)
        .accessor(u"pixelSnapping", &Bitmap::pixelSnapping, &Bitmap::setPixelSnapping)
        .accessor(u"smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing)
        .constructible();
}

Bitmap::Bitmap(Ref<BitmapData> bitmapData, const String& pixelSnapping, bool smoothing)
    : bitmapData_(std::move(bitmapData)), pixelSnapping_(pixelSnapping), smoothing_(smoothing) {}

Rectangle Bitmap::contentBounds() const {
    // disposed() must be asked first, since width() and height() throw on a disposed bitmap.
    if (!bitmapData_ || bitmapData_->disposed()) return Rectangle();
    return Rectangle(0, 0, bitmapData_->width(), bitmapData_->height());
}

bool Bitmap::contentHit(double x, double y) const { return contentBounds().contains(x, y); }

}  // namespace rt
