#pragma once
// One MP3 frame's place in a byte array: the frame is byteArray[start, start + length).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace com::norrik::mp3 {

class ByteArraySegment : public rt::Object {
    RT_CLASS(ByteArraySegment, rt::Object)
public:
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    rt::Ref<rt::ByteArray> byteArray;  // the array that holds the frame, not a copy

    ByteArraySegment(const rt::Ref<rt::ByteArray>& ba, std::uint32_t start, std::uint32_t length);
};

}  // namespace com::norrik::mp3
