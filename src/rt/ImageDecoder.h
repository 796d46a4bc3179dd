#pragma once
// Picture decoding shared by the image loaders (MyImageLoader) and rt::Loader: PNG and JPEG
// only; nothing loaded is ever run.
#include <string_view>

#include "rt/Object.h"

namespace rt {

class BitmapData;

// The picture as transparent bitmap data of its size; null when the bytes are not a PNG or
// JPEG picture that decodes (or one larger than the decoder takes).
Ref<BitmapData> decodeImage(std::string_view bytes);
// Do the bytes start like a PNG or JPEG picture?
bool isDecodableImage(std::string_view bytes);

}  // namespace rt
