/*
 * Decodes a raw DEFLATE buffer in one libdeflate call, mapping its status to an InflateResult, and
 * computes CRC-32; each thread reuses its own decompressor, so calls on different threads need no
 * lock.
 */
#include "rt/Inflate.h"

#include <libdeflate.h>

#include <memory>

namespace rt {

namespace {

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One decompressor per thread, kept for reuse (it holds about 32 KiB of tables).
libdeflate_decompressor* decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> d(libdeflate_alloc_decompressor());
    return d.get();
}

}  // namespace

InflateResult inflateKnownSize(const std::uint8_t* in, std::size_t length, std::uint8_t* out, std::size_t size) {
    libdeflate_decompressor* d = decompressor();
    if (!d) return InflateResult::badData;
    std::size_t produced = 0;
    switch (libdeflate_deflate_decompress(d, in, length, out, size, &produced)) {
        case LIBDEFLATE_SUCCESS:
            // Given the produced pointer, libdeflate reports a short result as success: 90 bytes
            // decoded for a size of 100 arrive here and become sizeMismatch.
            return produced == size ? InflateResult::ok : InflateResult::sizeMismatch;
        case LIBDEFLATE_SHORT_OUTPUT:
        case LIBDEFLATE_INSUFFICIENT_SPACE:
            return InflateResult::sizeMismatch;
        default:
            return InflateResult::badData;
    }
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t length) {
    return libdeflate_crc32(0, data, length);
}

}  // namespace rt
