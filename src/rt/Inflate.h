#pragma once
// Whole-buffer DEFLATE decoding for data whose decoded size is known before it is read (ZIP
// entries, GZIP members), and the CRC-32 that both formats check. Both run on libdeflate, which
// decodes a known-size buffer several times faster than a streaming inflater; ByteArray's
// streaming uncompress and all compression stay on zlib.
#include <cstddef>
#include <cstdint>

namespace rt {

enum class InflateResult {
    ok,            // the stream ended exactly after `size` bytes
    badData,       // not a valid raw DEFLATE stream (damaged or cut short)
    sizeMismatch,  // a valid stream that decodes to fewer or more than `size` bytes
};

// Decodes the raw DEFLATE stream in[0, length) into out[0, size). Never writes beyond size.
InflateResult inflateKnownSize(const std::uint8_t* in, std::size_t length, std::uint8_t* out, std::size_t size);

// The CRC-32 of ISO 3309 (reflected polynomial 0xEDB88320, the one of ZIP and GZIP).
std::uint32_t crc32(const std::uint8_t* data, std::size_t length);

}  // namespace rt
