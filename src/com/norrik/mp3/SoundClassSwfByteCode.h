#pragma once
// Fixed MP3 bytes: one MPEG-1 Layer III frame of silence (128 kbit/s, 44100 Hz, joint stereo,
// padded: 418 bytes).
#include <array>
#include <cstdint>

namespace com::norrik::mp3 {

class SoundClassSwfByteCode {
public:
    static const std::array<std::uint8_t, 418>& silentMp3Frame();
};

}  // namespace com::norrik::mp3
