#pragma once
// flash.display.Bitmap: shows a BitmapData (not interactive). Its content is the bitmap's
// rectangle (0, 0, width, height); none without a bitmap or after the bitmap is disposed.
#include "rt/BitmapData.h"
#include "rt/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
    RT_CLASS(Bitmap, DisplayObject)
public:
    explicit Bitmap(Ref<BitmapData> bitmapData = nullptr, const String& pixelSnapping = u"auto",
                    bool smoothing = false);

    Ref<BitmapData> bitmapData() const { return bitmapData_; }
    void setBitmapData(const Ref<BitmapData>& b) { bitmapData_ = b; }
    const String& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(const String& s) { pixelSnapping_ = s; }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;

private:
    Ref<BitmapData> bitmapData_;
    String pixelSnapping_;
    bool smoothing_;
};

}  // namespace rt
