#pragma once
// Single-member GZIP data (RFC 1952) in byte arrays: the compressed data is a raw DEFLATE
// stream. Stateless: one encoder serves any number of calls.
//
// Reading checks the member: a wrong header fails with IllegalOperationError "The specified
// data is not in GZIP file format structure."; data that does not inflate, inflates to more
// than kMaxUncompressedSize bytes, or disagrees with the trailer's CRC32 or ISIZE fails with
// IllegalOperationError "The specified source is not a GZIP file format file or data.";
// input that ends inside the header or before the trailer fails with EOFError.
#include <cstddef>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace game::utils::gzip {

class GZIPFile;

class GZIPBytesEncoder : public rt::Object {
    RT_CLASS(GZIPBytesEncoder, rt::Object)
public:
    // The largest uncompressed member accepted (compressed packets come from the network).
    static constexpr std::size_t kMaxUncompressedSize = std::size_t(64) << 20;

    GZIPBytesEncoder() = default;

    // A new array holding one member whose content is all of src (src is left unchanged);
    // MTIME is timeStamp in whole seconds since the epoch, 0 without one. Positioned at the end.
    rt::Ref<rt::ByteArray> compressToByteArray(const rt::Ref<rt::ByteArray>& src,
                                               const rt::Ref<rt::Date>& timeStamp = nullptr) const;
    // The uncompressed content of the member in src, at position 0.
    rt::Ref<rt::ByteArray> uncompressToByteArray(const rt::Ref<rt::ByteArray>& src) const;
    // Splits the member from srcBytes' position on into its parts without decompressing.
    // srcBytes is left little-endian, positioned after the trailer.
    rt::Ref<GZIPFile> parseGZIPData(const rt::Ref<rt::ByteArray>& srcBytes,
                                    const rt::String& srcName = u"") const;
};

}  // namespace game::utils::gzip
