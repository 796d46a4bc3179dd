#pragma once
// The bitmap data of an image loaded by the resource queue: the image's size, read from its
// header (PNG, JPEG, GIF or BMP), with placeholder pixels; the file's bytes are kept for the
// decoder that paints the pixels.
#include "rt/BitmapData.h"

namespace rt {
class ByteArray;
}

namespace game::common {

class ResImageData : public rt::BitmapData {
    RT_CLASS(ResImageData, rt::BitmapData)
public:
    // rt::ArgumentError when the bytes are not an image of a known format, or the size is 0 or
    // beyond 8191 pixels a side or 16777215 pixels in all.
    static rt::Ref<ResImageData> fromBytes(const rt::Ref<rt::ByteArray>& bytes);

    ResImageData(std::int32_t width, std::int32_t height, const rt::Ref<rt::ByteArray>& bytes);
    ~ResImageData() override;

    const rt::Ref<rt::ByteArray>& bytes() const { return bytes_; }

private:
    rt::Ref<rt::ByteArray> bytes_;
};

}  // namespace game::common
